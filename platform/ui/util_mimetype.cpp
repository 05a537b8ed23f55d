/*
 * Reads the extension list for one MIME-type number from the media player's settings, lower-cases
 * it, strips a leading dot and drops empty and repeated entries, so " .MP3; mp3;;.Wav" gives
 * "mp3", "wav". Audio is then narrowed by playableAudio and images by the formats Qt's image
 * readers report; any other number gets the list as read.
 */
#include "util_mimetype.h"
#include "zconfig.h"

#include <QImageReader>

QStringList UTIL_MimeType::queryMpSupportedExtensions(int mimeType)
{
    const ZConfig config(QStringLiteral("/usr/SYSqtapp/mediaplayer.cfg"), false);
    const QString value = config.readEntry(QStringLiteral("SupportedExtensions"), QString::number(mimeType), QString());
    QStringList extensions;
    for (const QString &part : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString extension = part.trimmed().toLower();
        if (extension.startsWith(QLatin1Char('.')))
            extension.remove(0, 1);
        if (!extension.isEmpty() && !extensions.contains(extension))
            extensions << extension;
    }
    if (mimeType == Audio)
        return playableAudio(extensions);
    if (mimeType != Image)
        return extensions;

    QStringList readable;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        readable << QString::fromLatin1(format).toLower();
    // A key that holds only separators still counts as set: it gives an empty list, not the
    // fallback below.
    if (!value.isEmpty()) {
        QStringList images;
        for (const QString &extension : extensions) {
            if (readable.contains(extension))
                images << extension;
        }
        return images;
    }
    // Without a key, the five common formats come first in this order where a reader exists, then
    // every other readable format.
    QStringList images;
    for (const char *common : { "jpg", "jpeg", "png", "gif", "bmp" }) {
        if (readable.contains(QLatin1String(common)))
            images << QString::fromLatin1(common);
    }
    for (const QString &format : readable) {
        if (!images.contains(format))
            images << format;
    }
    return images;
}

QStringList UTIL_MimeType::playableAudio(const QStringList &extensions)
{
    // Decoded by both of the phone's sound backends (GStreamer's base and good plugins, FFmpeg).
    // MIDI needs a synthesiser and AMR a plugin the phone lacks: offered, they fell back to the
    // default sound without a word.
    static const QStringList decoded { QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg"),
                                       QStringLiteral("oga"), QStringLiteral("flac") };
    QStringList playable;
    for (const QString &extension : extensions) {
        // Matching ignores case and the result is lower-cased before the repeat check, so "MP3"
        // and "mp3" give a single "mp3".
        if (decoded.contains(extension, Qt::CaseInsensitive) && !playable.contains(extension.toLower()))
            playable << extension.toLower();
    }
    return playable;
}
