#include "zheadless.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include <cstdio>

const char *const ZHeadless::DumpProperty = "vynDumpText";

namespace {

const int defaultDelay = 300;
const int maximumDelay = 60000;
// Qt's PNG writer maps quality 100 to zlib level 0: the frame is stored, not compressed, which
// costs a headless start a few milliseconds less; the files are only read by tests and people.
const int pngQuality = 100;

void collect(const QObject *object, const QWidget *window, QStringList &lines)
{
    if (object->isWidgetType()) {
        const auto *widget = static_cast<const QWidget *>(object);
        if (widget != window && !widget->isVisibleTo(window))
            return;
    }
    const QVariant value = object->property(ZHeadless::DumpProperty);
    if (value.isValid()) {
        QStringList texts = value.typeId() == QMetaType::QStringList ? value.toStringList()
                                                                     : QStringList(value.toString());
        for (const QString &text : std::as_const(texts)) {
            if (!text.isEmpty())
                lines += text.split(QLatin1Char('\n'));
        }
    }
    for (const QObject *child : object->children())
        collect(child, window, lines);
}

// Written beside and renamed over it, so a failed run never leaves half a file behind. Not
// synced to disk: a screenshot is worth no wait for the disk in the program's first frame.
// Writes a file under a temporary name by the given writer, then puts it in place, so a reader
// never sees half a file.
template <typename Writer>
bool replaceFileBy(const QString &path, Writer write)
{
    const QString partial = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !write(file) || !file.flush()) {
        file.remove();
        return false;
    }
    file.close();
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

bool replaceFile(const QString &path, const QByteArray &content)
{
    return replaceFileBy(path, [&content](QFile &file) { return file.write(content) == content.size(); });
}

void complain(const QString &message)
{
    fprintf(stderr, "headless: %s\n", qPrintable(message));
}

} // namespace

bool ZHeadless::isEnabled()
{
    return !outputPrefix().isEmpty();
}

QString ZHeadless::outputPrefix()
{
    return qEnvironmentVariable("VYN_HEADLESS_OUTPUT");
}

int ZHeadless::settleDelay()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("VYN_HEADLESS_DELAY", &ok);
    if (!ok || value < 0)
        return defaultDelay;
    return qMin(value, maximumDelay);
}

QStringList ZHeadless::dump(QWidget *window)
{
    QStringList lines;
    if (window)
        collect(window, window, lines);
    return lines;
}

bool ZHeadless::save(QWidget *window, const QString &prefix)
{
    if (!window || prefix.isEmpty()) {
        complain(QStringLiteral("nothing to save"));
        return false;
    }
    const QFileInfo info(prefix + QStringLiteral(".png"));
    if (!QDir().mkpath(info.absolutePath())) {
        complain(QStringLiteral("cannot create %1").arg(info.absolutePath()));
        return false;
    }

    bool ok = true;
    const QPixmap shot = window->grab();
    // Straight into the file: the stored picture is as large as the screen, no copy in memory.
    const QString pngPath = prefix + QStringLiteral(".png");
    if (shot.isNull()
        || !replaceFileBy(pngPath, [&shot](QFile &file) { return shot.save(&file, "PNG", pngQuality); })) {
        complain(QStringLiteral("cannot write %1").arg(pngPath));
        ok = false;
    }

    QByteArray content;
    for (const QString &line : dump(window))
        content += line.toUtf8() + '\n';
    const QString textPath = prefix + QStringLiteral(".txt");
    if (!replaceFile(textPath, content)) {
        complain(QStringLiteral("cannot write %1").arg(textPath));
        ok = false;
    }
    return ok;
}

void ZHeadless::setDumpText(QObject *object, const QStringList &lines)
{
    if (!object)
        return;
    if (lines.isEmpty())
        object->setProperty(DumpProperty, QVariant());
    else
        object->setProperty(DumpProperty, lines);
}

void ZHeadless::setDumpText(QObject *object, const QString &line)
{
    setDumpText(object, line.isEmpty() ? QStringList() : QStringList(line));
}
