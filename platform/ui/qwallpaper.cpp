#include "qwallpaper.h"
#include "imagefile.h"
#include "vyndevice.h"
#include "vynfolder.h"
#include "zconfig.h"
#include "zglobal.h"
#include "zscreen.h"
#include "zlog.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

const char *const QWallpaper::DefaultPath = "/usr/SYSqtapp/wallpaper/vyn_default.png";

namespace {

const char themeFile[] = "/setup/vyn_theme.cfg";
// Larger images are not wallpapers; refusing them keeps a bad file from eating the memory.
const int largestSide = 4096;

struct Cache
{
    QString hostPath;
    QDateTime modified;
    qint64 fileSize = -1;
    QSize screen;
    QPixmap pixmap;
};

void clearCache();

Cache &cache()
{
    static Cache entry;
    static const bool cleanUp = [] {
        // Pixmaps go before the GUI application they belong to.
        qAddPostRoutine(clearCache);
        return true;
    }();
    Q_UNUSED(cleanUp);
    return entry;
}

void clearCache()
{
    cache() = Cache();
}

QImage readImage(const QString &hostPath)
{
    QImageReader reader;
    ImageFile::open(reader, hostPath);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > largestSide || size.height() > largestSide))
        return QImage();
    return reader.read();
}

QImage fitToScreen(const QImage &image, const QSize &screen)
{
    // Cover the whole screen and cut the overhang evenly from both sides.
    const QImage scaled = image.scaled(screen, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QRect source(QPoint((scaled.width() - screen.width()) / 2, (scaled.height() - screen.height()) / 2),
                       screen);
    return scaled.copy(source);
}

// The fitted wallpaper kept between starts as plain pixels: decoding and scaling the picture
// is the largest part of the home screen's first frame, a copy of the pixels a small one.
const char fitCacheFile[] = "/tmp/vyn_wallpaper.cache";
const char fitCacheMagic[] = "VYNWALL1";

bool storableFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
            || format == QImage::Format_ARGB32_Premultiplied;
}

void writeHeader(QDataStream &stream, const QString &hostPath, const QFileInfo &info, const QSize &screen,
                 QImage::Format format)
{
    stream << QByteArray(fitCacheMagic) << hostPath << info.lastModified().toMSecsSinceEpoch() << info.size()
           << qint32(screen.width()) << qint32(screen.height()) << qint32(format);
}

// The cached pixels of that very file at that screen size; null when there are none or the
// cache is for something else or damaged.
QImage readFitCache(const QString &hostPath, const QFileInfo &info, const QSize &screen)
{
    QFile file(VynDevice::hostPath(QString::fromLatin1(fitCacheFile)));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_6_0);
    QByteArray magic;
    QString path;
    qint64 modified = 0;
    qint64 size = -1;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    stream >> magic >> path >> modified >> size >> width >> height >> format;
    if (stream.status() != QDataStream::Ok || magic != fitCacheMagic || path != hostPath
        || modified != info.lastModified().toMSecsSinceEpoch() || size != info.size()
        || QSize(width, height) != screen || !storableFormat(QImage::Format(format)))
        return QImage();
    QImage image(screen, QImage::Format(format));
    const qint64 lineBytes = qint64(screen.width()) * 4;
    if (image.isNull() || file.size() - file.pos() != lineBytes * screen.height())
        return QImage();
    for (int y = 0; y < screen.height(); ++y) {
        if (file.read(reinterpret_cast<char *>(image.scanLine(y)), lineBytes) != lineBytes)
            return QImage();
    }
    return image;
}

void writeFitCache(const QString &hostPath, const QFileInfo &info, const QImage &image)
{
    if (!storableFormat(image.format()))
        return;
    const QString cachePath = VynDevice::hostPath(QString::fromLatin1(fitCacheFile));
    const bool written = vynReplaceFile(cachePath, [&](QIODevice &file) {
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_6_0);
        writeHeader(stream, hostPath, info, image.size(), image.format());
        const qint64 lineBytes = qint64(image.width()) * 4;
        for (int y = 0; y < image.height(); ++y) {
            if (file.write(reinterpret_cast<const char *>(image.constScanLine(y)), lineBytes) != lineBytes)
                return false;
        }
        return stream.status() == QDataStream::Ok;
    });
    if (!written)
        qCDebug(zlog("platform")) << "wallpaper cache not written:" << cachePath;
}

QPixmap plainWallpaper(const QSize &screen)
{
    QPixmap pixmap(screen);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, screen.height());
    gradient.setColorAt(0.0, QColor(0x12, 0x2a, 0x4a));
    gradient.setColorAt(1.0, QColor(0x0a, 0x4a, 0x4e));
    painter.fillRect(pixmap.rect(), gradient);
    return pixmap;
}

QString configuredPath()
{
    return ZConfig(QString::fromLatin1(themeFile), true)
            .readEntry(QStringLiteral("Wallpaper"), QStringLiteral("Path"))
            .trimmed();
}

bool usable(const QString &devicePath)
{
    if (!devicePath.startsWith(QLatin1Char('/')))
        return false;
    const QString hostPath = VynDevice::hostPath(devicePath);
    if (!QFileInfo(hostPath).isFile())
        return false;
    QImageReader reader;
    ImageFile::open(reader, hostPath);
    return reader.canRead();
}

} // namespace

void QWallpaper::draw(QPainter &painter, const QPoint &at, const QPixmap &wallpaper, const QRect &part)
{
    // Small enough bands (9600 pixels at the screen's width) are copied at once. The part is in
    // logical pixels; the wallpaper may hold more of its own per logical pixel (a phone's panel).
    const int band = 30;
    const double ratio = wallpaper.devicePixelRatio();
    const QRect source = part & QRect(QPoint(0, 0), wallpaper.deviceIndependentSize().toSize());
    for (int y = source.top(); y <= source.bottom(); y += band) {
        const QRect piece(source.left(), y, source.width(), qMin(band, source.bottom() + 1 - y));
        const QRectF target(at + (piece.topLeft() - part.topLeft()), QSizeF(piece.size()));
        painter.drawPixmap(target, wallpaper,
                           QRectF(QPointF(piece.topLeft()) * ratio, QSizeF(piece.size()) * ratio));
    }
}

QString QWallpaper::wallpaperPath()
{
    const QString configured = configuredPath();
    return usable(configured) ? configured : QString::fromLatin1(DefaultPath);
}

bool QWallpaper::setWallpaperPath(const QString &devicePath)
{
    if (!devicePath.startsWith(QLatin1Char('/')))
        return false;
    ZConfig config(QString::fromLatin1(themeFile));
    config.writeEntry(QStringLiteral("Wallpaper"), QStringLiteral("Path"), devicePath);
    return config.flush();
}

QPixmap QWallpaper::wallpaper()
{
    // QPixmap needs a GUI application; without one there is nothing to draw on anyway.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QPixmap();

    // Fitted at the screen's own pixels: on a phone's panel the picture stays sharp.
    const double ratio = ZScreen::devicePixelRatio();
    const QSize screen = (QSizeF(ZGlobal::getScreenR().size()) * ratio).toSize();
    const QString configured = configuredPath();
    QStringList candidates;
    if (!configured.isEmpty())
        candidates << configured;
    candidates << QString::fromLatin1(DefaultPath);

    Cache &entry = cache();
    for (const QString &devicePath : std::as_const(candidates)) {
        if (!devicePath.startsWith(QLatin1Char('/')))
            continue;
        const QString hostPath = VynDevice::hostPath(devicePath);
        const QFileInfo info(hostPath);
        if (!info.isFile())
            continue;
        // Plugins ask on every paint: decode again only when the file or the screen changed.
        if (entry.hostPath == hostPath && entry.modified == info.lastModified() && entry.fileSize == info.size()
            && entry.screen == screen && !entry.pixmap.isNull() && entry.pixmap.devicePixelRatio() == ratio)
            return entry.pixmap;
        QImage fitted = readFitCache(hostPath, info, screen);
        if (fitted.isNull()) {
            const QImage image = readImage(hostPath);
            if (image.isNull()) {
                qCWarning(zlog("platform")) << "unreadable wallpaper" << devicePath;
                continue;
            }
            fitted = fitToScreen(image, screen);
            writeFitCache(hostPath, info, fitted);
        }
        entry.hostPath = hostPath;
        entry.modified = info.lastModified();
        entry.fileSize = info.size();
        entry.screen = screen;
        entry.pixmap = QPixmap::fromImage(std::move(fitted));
        entry.pixmap.setDevicePixelRatio(ratio);
        return entry.pixmap;
    }
    entry = Cache();
    QPixmap plain = plainWallpaper(screen);
    plain.setDevicePixelRatio(ratio);
    return plain;
}
