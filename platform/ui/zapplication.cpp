#include "zapplication.h"
#include "zskinservice.h"
#include "qcopchannel.h"
#include "startupthread.h"
#include "vynchannels.h"
#include "vyndevice.h"
#include "vynphonebackend.h"
#include "vynstartup.h"
#include "zconfig.h"
#include "zheadless.h"
#include "zresource.h"
#include "zscreen.h"

#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <vector>

#include <QtGui/private/qhighdpiscaling_p.h>

#include <cmath>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// A window hidden from the start is never drawn: the waiting work runs after this long anyway.
const int firstFrameFallbackMs = 1000;

std::vector<QEventLoop *> &nestedLoops()
{
    static std::vector<QEventLoop *> loops;
    return loops;
}

QWidget *headlessWindow(QWidget *mainWidget)
{
    // The window the user looks at: the newest visible one (a settings screen opened by a
    // nested loop sits above the main widget), else the main widget.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if ((*it)->isVisible() && (*it)->isWindow() && (*it)->windowType() != Qt::ToolTip)
            return *it;
    }
    return mainWidget;
}

void typeKey(const QString &name)
{
    const QKeySequence sequence = QKeySequence::fromString(name);
    if (sequence.isEmpty()) {
        fprintf(stderr, "key script: unknown key %s\n", qPrintable(name));
        return;
    }
    const QKeyCombination combination = sequence[0];
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = headlessWindow(nullptr);
    if (!target)
        return;
    QString text = name.size() == 1 ? name : QString();
    if (combination.key() == Qt::Key_Return)
        text = QStringLiteral("\r");
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);
    QApplication::sendEvent(target, &press);
    if (QWidget *after = QApplication::focusWidget())
        target = after;
    QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers(), text);
    QApplication::sendEvent(target, &release);
}

// Runs before QApplication is made. The font configuration is the largest single cost of a
// program's first text (fontconfig parses some fifty files of rules) and needs nothing from the program: it is loaded on the second core
// while the program starts. Qt asks fontconfig for the same configuration later and finds it
// loaded; should Qt ask first, both load it and one copy is dropped. Reached through the
// library Qt's font support has already loaded, so a build without it just skips this.
int &prepareProcess(int &argc)
{
    // Before Qt's first warning: whoever started the program may have gone (a daemon killed, a
    // terminal closed), and a line to its closed pipe must not end the program.
    ::signal(SIGPIPE, SIG_IGN);
    static StartupThread loader;
    // The phone's own font configuration, when its device holds one and nobody chose another:
    // the desktop's carries forty rule files for fonts the phone lacks, run for every new font
    // size a program uses. On the phone itself this is the system's file anyway.
    if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
        const QByteArray path = QFile::encodeName(VynDevice::hostPath(QStringLiteral("/etc/fonts/fonts.conf")));
        if (::access(path.constData(), R_OK) == 0)
            qputenv("FONTCONFIG_FILE", path);
    }
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        loader.start(init);
    return argc;
}

// A phone's panel: the design drawn at the panel's scale, before any window exists. Qt offers
// the factor only through QT_SCALE_FACTOR, read before the screen is known; a factor chosen by
// the user there is kept.
void fitPanel()
{
    if (!ZScreen::panelRequested())
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize pixels = screen->geometry().size();
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const double scale = ZScreen::panelScale(pixels);
        QHighDpiScaling::setGlobalFactor(scale);
        // Rounded up: a window a fraction of a pixel short would leave a line of the panel bare.
        ZScreen::setPanelSize(QSize(int(std::ceil(pixels.width() / scale - 0.01)),
                                    int(std::ceil(pixels.height() / scale - 0.01))));
    } else {
        ZScreen::setPanelSize(screen->geometry().size());
    }
}

} // namespace

ZApplication::ZApplication(int &argc, char **argv, int type)
    : QApplication(prepareProcess(argc), argv)
    , m_type(type)
{
    fitPanel();
    applyLanguage();
    // Services below the widget toolkit wait for the first frame through this.
    VynStartup::setFirstFrameTracker(&ZApplication::firstFramePending, &ZApplication::afterFirstFrame);
    // On a phone's services the time zone and the phone are followed from the start, whichever
    // part of the program asks first.
    VynPhoneBackend::instance();
    // A language change reloads the texts; widgets hear of it through QEvent::LanguageChange.
    auto *systemChannel = new QCopChannel(VynChannel::System, this);
    connect(systemChannel, &QCopChannel::received, this, [this](const QCString &message) {
        if (message == VynMessage::LanguageChanged)
            applyLanguage();
    });
    // The first window drawn lets the work that waited for it run.
    installEventFilter(this);
    // Started by the launcher: asked to come to the front when the user starts it again.
    const QString appId = qEnvironmentVariable("VYN_APP_ID");
    if (!appId.isEmpty()) {
        auto *launcherChannel = new QCopChannel(VynChannel::Launcher, this);
        connect(launcherChannel, &QCopChannel::received, this, [this, appId](const QCString &message, const QByteArray &data) {
            if (message != VynMessage::Raise)
                return;
            QDataStream stream(data);
            QString id;
            stream >> id;
            if (stream.status() != QDataStream::Ok || id != appId)
                return;
            // The arguments the second start was given; none from an older launcher.
            QString arguments;
            stream >> arguments;
            if (stream.status() != QDataStream::Ok)
                arguments.clear();
            raiseWindow();
            emit sigRaised(arguments);
        });
    }
}

void ZApplication::raiseWindow()
{
    QWidget *window = headlessWindow(m_mainWidget);
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    // Without a window manager the X server grants the keys only to a request newer than its
    // last focus change; a property change brings this program the server's time with its
    // notice, so the request is made a moment later.
    const QString title = window->windowTitle();
    window->setWindowTitle(title + QLatin1Char(' '));
    window->setWindowTitle(title);
    QPointer<QWidget> target(window);
    QTimer::singleShot(100, this, [target] {
        if (target)
            target->activateWindow();
    });
}

ZApplication::~ZApplication()
{
    VynStartup::setFirstFrameTracker(nullptr, nullptr);
}

int ZApplication::type() const
{
    return m_type;
}

QString ZApplication::languageCode()
{
    const QString code = ZConfig(QStringLiteral("/tmp/vyn_system.cfg"), true)
                                 .readEntry(QStringLiteral("SYS_SYSTEM_SET"), QStringLiteral("LanguageType"),
                                            QStringLiteral("en-us"))
                                 .trimmed()
                                 .toLower();
    return code.isEmpty() ? QStringLiteral("en-us") : code;
}

bool ZApplication::isRtlLanguage(const QString &languageCode)
{
    const QString language = languageCode.trimmed().toLower().section(QLatin1Char('-'), 0, 0);
    return language == QLatin1String("ar") || language == QLatin1String("he")
            || language == QLatin1String("fa") || language == QLatin1String("ur");
}

void ZApplication::applyLanguage()
{
    const QString code = languageCode();
    ZResource::loadLanguage(code);
    // Month and day names in dates follow the language too.
    QLocale::setDefault(QLocale(code));
    setLayoutDirection(isRtlLanguage(code) ? Qt::RightToLeft : Qt::LeftToRight);
    QFont font;
    font.setFamilies(ZSkinService::fontFamilies());
    font.setPixelSize(15);
    setFont(font);
}

void ZApplication::setMainWidget(QWidget *widget)
{
    m_mainWidget = widget;
    if (widget && widget->isWindow()) {
        widget->setFixedSize(ZScreen::size());
        if (ZScreen::isPanel())
            widget->setWindowState(widget->windowState() | Qt::WindowFullScreen);
    }
}

QWidget *ZApplication::mainWidget() const
{
    return m_mainWidget;
}

bool ZApplication::firstFramePending()
{
    const auto *app = qobject_cast<ZApplication *>(QCoreApplication::instance());
    return app && !app->m_firstFrameDrawn && QThread::currentThread() == app->thread();
}

void ZApplication::afterFirstFrame(QObject *context, std::function<void()> job)
{
    if (!job)
        return;
    if (!firstFramePending()) {
        job();
        return;
    }
    auto *app = static_cast<ZApplication *>(QCoreApplication::instance());
    app->m_afterFirstFrame.emplace_back(context, std::move(job));
    // A program whose window never gets drawn (hidden, or no window at all) still gets it.
    if (app->m_afterFirstFrame.size() == 1)
        QTimer::singleShot(firstFrameFallbackMs, app, &ZApplication::runAfterFirstFrame);
}

bool ZApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_firstFrameDrawn && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        removeEventFilter(this);
        // After this paint and its flush to the screen.
        QMetaObject::invokeMethod(this, &ZApplication::runAfterFirstFrame, Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

void ZApplication::runAfterFirstFrame()
{
    if (m_firstFrameDrawn)
        return;
    m_firstFrameDrawn = true;
    removeEventFilter(this);
    const auto jobs = std::exchange(m_afterFirstFrame, {});
    for (const auto &[context, job] : jobs) {
        if (context)
            job();
    }
}

int ZApplication::exec()
{
    if (m_headlessFinished)
        return m_headlessResult;
    // The first screen shows when the program starts, on a display as headless.
    if (m_mainWidget && !m_mainWidget->isVisible())
        m_mainWidget->show();
    startKeyScript();
    startHeadless();
    const int result = QApplication::exec();
    return m_headlessFinished ? m_headlessResult : result;
}

QStringList ZApplication::keyScript()
{
    return qEnvironmentVariable("VYN_KEYS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void ZApplication::startKeyScript()
{
    if (m_keyScriptStarted)
        return;
    m_keyScriptStarted = true;
    bool ok = false;
    int interval = qEnvironmentVariableIntValue("VYN_KEY_INTERVAL", &ok);
    if (!ok || interval < 1)
        interval = 150;
    int delay = interval;
    for (const QString &name : keyScript()) {
        QTimer::singleShot(delay, this, [name] { typeKey(name); });
        delay += interval;
    }
}

bool ZApplication::startHeadless()
{
    if (m_headlessStarted || !ZHeadless::isEnabled())
        return false;
    m_headlessStarted = true;
    QTimer::singleShot(ZHeadless::settleDelay(), this, &ZApplication::finishHeadless);
    return true;
}

void ZApplication::finishHeadless()
{
    QWidget *window = headlessWindow(m_mainWidget);
    m_headlessResult = ZHeadless::save(window, ZHeadless::outputPrefix()) ? 0 : 1;
    m_headlessFinished = true;
    // The program ends here: a paint already queued behind the saved frame would be thrown away.
    if (window)
        window->setUpdatesEnabled(false);
    exit(m_headlessResult);
}

int ZApplication::enter_loop()
{
    auto *app = qobject_cast<ZApplication *>(QCoreApplication::instance());
    if (app) {
        if (app->m_headlessFinished)
            return app->m_headlessResult;
        app->startKeyScript();
        app->startHeadless();
    }
    QEventLoop loop;
    nestedLoops().push_back(&loop);
    const int result = loop.exec();
    nestedLoops().pop_back();
    return result;
}

void ZApplication::exit_loop(int result)
{
    if (!nestedLoops().empty())
        nestedLoops().back()->exit(result);
}

int ZApplication::loopLevel()
{
    return int(nestedLoops().size());
}
