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

#include <algorithm>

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
    QSize logical;
    double deviceRatio = 1;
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

// Pixels per logical pixel to keep the fitted picture at: the screen's own, or fewer where the
// picture has fewer to give once it covers the screen (a 640 x 480 picture on a 320 x 640
// screen: 0.75 of its pixels a logical pixel), then scaled smoothly where it is drawn. A larger
// copy would show nothing more and cost memory (4 MB at 720 x 1440, 0.45 MB kept instead).
const double leastFittedRatio = 0.25;

double fittedRatio(const QSize &source, const QSize &logical, double deviceRatio)
{
    // The simulator's window keeps its pictures as they always were.
    if (deviceRatio <= 1 || logical.isEmpty() || !source.isValid())
        return 1;
    const double density = std::min(double(source.width()) / logical.width(), double(source.height()) / logical.height());
    return std::clamp(density, leastFittedRatio, deviceRatio);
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
const char fitCacheMagic[] = "VYNWALL2";

bool storableFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
            || format == QImage::Format_ARGB32_Premultiplied;
}

// The screen a fitted picture is for: its logical size and device pixels per logical pixel.
struct FitScreen
{
    QSize logical;
    double deviceRatio = 1;
    qint32 ratioKey() const { return qint32(qRound(deviceRatio * 1000)); }
};

void writeHeader(QDataStream &stream, const QString &hostPath, const QFileInfo &info, const FitScreen &screen,
                 const QImage &image)
{
    stream << QByteArray(fitCacheMagic) << hostPath << info.lastModified().toMSecsSinceEpoch() << info.size()
           << qint32(screen.logical.width()) << qint32(screen.logical.height()) << screen.ratioKey()
           << qint32(image.width()) << qint32(image.height()) << qint32(image.format());
}

// The cached pixels of that very file for that screen; null when there are none or the cache
// is for something else or damaged.
QImage readFitCache(const QString &hostPath, const QFileInfo &info, const FitScreen &fit)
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
    qint32 logicalWidth = 0;
    qint32 logicalHeight = 0;
    qint32 ratio = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    stream >> magic >> path >> modified >> size >> logicalWidth >> logicalHeight >> ratio >> width >> height >> format;
    // Never more pixels than the screen has: a damaged header must not make a huge image.
    const QSize most = (QSizeF(fit.logical) * fit.deviceRatio).toSize();
    if (stream.status() != QDataStream::Ok || magic != fitCacheMagic || path != hostPath
        || modified != info.lastModified().toMSecsSinceEpoch() || size != info.size()
        || QSize(logicalWidth, logicalHeight) != fit.logical || ratio != fit.ratioKey()
        || width < fit.logical.width() * leastFittedRatio || height < fit.logical.height() * leastFittedRatio
        || width > most.width() || height > most.height()
        || !storableFormat(QImage::Format(format)))
        return QImage();
    const QSize screen(width, height);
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

void writeFitCache(const QString &hostPath, const QFileInfo &info, const FitScreen &fit, const QImage &image)
{
    if (!storableFormat(image.format()))
        return;
    const QString cachePath = VynDevice::hostPath(QString::fromLatin1(fitCacheFile));
    const bool written = vynReplaceFile(cachePath, [&](QIODevice &file) {
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_6_0);
        writeHeader(stream, hostPath, info, fit, image);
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
    // The part is in logical pixels; the wallpaper may hold more of its own per logical pixel
    // (a phone's panel), or fewer than the screen shows (a small picture): then it is scaled,
    // smoothly and in one piece (bands would show their seams).
    const double ratio = wallpaper.devicePixelRatio();
    const QRect source = part & QRect(QPoint(0, 0), wallpaper.deviceIndependentSize().toSize());
    const QPaintDevice *device = painter.device();
    if (device && device->devicePixelRatio() > ratio + 0.001) {
        const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(at + (source.topLeft() - part.topLeft()), QSizeF(source.size())), wallpaper,
                           QRectF(QPointF(source.topLeft()) * ratio, QSizeF(source.size()) * ratio));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        return;
    }
    // Small enough bands (9600 pixels at the screen's width) are copied at once.
    const int band = 30;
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

    const double deviceRatio = ZScreen::devicePixelRatio();
    const QSize logical = ZGlobal::getScreenR().size();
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
            && entry.logical == logical && entry.deviceRatio == deviceRatio && !entry.pixmap.isNull())
            return entry.pixmap;
        const FitScreen fit { logical, deviceRatio };
        QImage fitted = readFitCache(hostPath, info, fit);
        if (fitted.isNull()) {
            const QImage image = readImage(hostPath);
            if (image.isNull()) {
                qCWarning(zlog("platform")) << "unreadable wallpaper" << devicePath;
                continue;
            }
            const QSize screen = (QSizeF(logical) * fittedRatio(image.size(), logical, deviceRatio)).toSize();
            fitted = fitToScreen(image, screen);
            writeFitCache(hostPath, info, fit, fitted);
        }
        const double ratio = double(fitted.width()) / logical.width();
        entry.hostPath = hostPath;
        entry.modified = info.lastModified();
        entry.fileSize = info.size();
        entry.logical = logical;
        entry.deviceRatio = deviceRatio;
        entry.pixmap = QPixmap::fromImage(std::move(fitted));
        entry.pixmap.setDevicePixelRatio(ratio);
        return entry.pixmap;
    }
    entry = Cache();
    // A gradient: as smooth from a logical pixel's worth as from the screen's.
    return plainWallpaper(logical);
}
