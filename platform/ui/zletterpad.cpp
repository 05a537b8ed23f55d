#include "zletterpad.h"
#include "zresource.h"
#include "zscreen.h"
#include "ztouch.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

namespace {

const int columns = 8;
const char backspaceKey[] = "\u232b";
const char doneKey[] = "\u2713";

} // namespace

ZLetterPad::ZLetterPad(QLineEdit *target, QWidget *parent)
    : QWidget(parent)
    , m_target(target)
{
    setObjectName(QStringLiteral("letterPad"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    QStringList keys = letters(ZResource::languageCode());
    keys << QStringLiteral(" ") << QString::fromUtf8(backspaceKey) << QString::fromUtf8(doneKey);
    const int height = std::max(ZTouch::panelTargetHeight, ZTouch::targetHeight());
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys.at(i);
        auto *button = new QPushButton(key == QLatin1String(" ") ? QStringLiteral("\u2423") : key, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(height);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this, key] { type(key); });
        grid->addWidget(button, i / columns, i % columns);
    }
}

QStringList ZLetterPad::letters(const QString &languageCode)
{
    const QString language = languageCode.section(QLatin1Char('-'), 0, 0).toLower();
    // The city names are searched by their first letters: the alphabet of their script.
    const QString alphabet = language == QLatin1String("ar")
            ? QString::fromUtf8("ابتثجحخدذرزسشصضطظعغفقكلمنهوي")
            : QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QStringList result;
    for (const QChar letter : alphabet)
        result << QString(letter);
    return result;
}

bool ZLetterPad::wanted()
{
    const QByteArray chosen = qgetenv("VYN_LETTER_PAD");
    if (chosen == "on")
        return true;
    if (chosen == "off")
        return false;
    if (!ZScreen::isPanel())
        return false;
    // Qt's Wayland platform has an input context only where the compositor offers text input.
    const QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    const QPlatformInputContext *context = integration ? integration->inputContext() : nullptr;
    return !(context && QByteArray(context->metaObject()->className()).contains("Wayland"));
}

void ZLetterPad::type(const QString &key)
{
    if (!m_target)
        return;
    if (key == QString::fromUtf8(doneKey)) {
        emit done();
        return;
    }
    if (key == QString::fromUtf8(backspaceKey))
        m_target->backspace();
    else
        m_target->insert(key);
}
