#include "res_icon_reader.h"
#include "am_appregistry.h"
#include "imagefile.h"
#include "vyndevice.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>

const char *const RES_ICON_Reader::IconFolder = "/usr/SYSqtapp/icons/";

namespace {

const int largestSide = 2048;
// As large as the image's own icons.
const int themeIconSize = 96;

bool isFile(const QString &devicePath)
{
    return QFileInfo(VynDevice::hostPath(devicePath)).isFile();
}

} // namespace

QString RES_ICON_Reader::iconPath(const QString &fileName)
{
    const QString name = fileName.trimmed();
    if (name.isEmpty() || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    if (name.startsWith(QLatin1Char('/')))
        return isFile(name) ? name : QString();

    const QString path = QString::fromLatin1(IconFolder) + name;
    if (isFile(path))
        return path;
    // The platform's ".g" graphics are stored as PNG here.
    const QString base = name.endsWith(QLatin1String(".g")) ? path.chopped(2) : path;
    const QString png = base + QStringLiteral(".png");
    return isFile(png) ? png : QString();
}

QPixmap RES_ICON_Reader::getIcon(const QString &fileName)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QPixmap();
    const QString path = iconPath(fileName);
    if (!path.isEmpty())
        return readImage(VynDevice::hostPath(path));
    // A system application's icon: a file of the system's own, or a name of the icon theme.
    const QString name = fileName.trimmed();
    if (name.isEmpty() || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QPixmap();
    if (name.startsWith(QLatin1Char('/')))
        return QFileInfo(name).isFile() ? readImage(name) : QPixmap();
    return name.contains(QLatin1Char('/')) ? QPixmap() : themeIcon(name);
}

QPixmap RES_ICON_Reader::readImage(const QString &hostPath)
{
    QImageReader reader;
    ImageFile::open(reader, hostPath);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > largestSide || size.height() > largestSide))
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}

QPixmap RES_ICON_Reader::themeIcon(const QString &name)
{
    // Looked up as freedesktop.org icon themes are: ~/.icons, then icons of each data folder
    // (the user's first), the theme in use or hicolor, then the unthemed pixmaps.
    QStringList themes;
    QStringList pixmaps;
    if (!qEnvironmentVariableIsEmpty("HOME"))
        themes << qEnvironmentVariable("HOME") + QStringLiteral("/.icons");
    for (const QString &folder : AM_AppRegistry::dataFolders()) {
        themes << folder + QStringLiteral("/icons");
        pixmaps << folder + QStringLiteral("/pixmaps");
    }
    if (QIcon::themeSearchPaths() != themes)
        QIcon::setThemeSearchPaths(themes);
    if (QIcon::fallbackSearchPaths() != pixmaps)
        QIcon::setFallbackSearchPaths(pixmaps);
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("hicolor"));
    // Entries that name the file ("app.png") mean the icon of that name.
    QString iconName = name;
    for (const char *suffix : { ".png", ".svg", ".xpm" }) {
        if (iconName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            iconName.chop(4);
    }
    const QIcon icon = QIcon::fromTheme(iconName);
    return icon.isNull() ? QPixmap() : icon.pixmap(QSize(themeIconSize, themeIconSize));
}
