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
// More keys than this many rows take more columns: the list must keep some of the screen.
const int maxRows = 6;
const char backspaceKey[] = "\u232b";
const char doneKey[] = "\u2713";

struct Alphabet
{
    const char *language;
    // The keys, separated by spaces: a letter may take more than one code point (Bengali য়).
    const char *letters;
};

// Each script's letters in its own order; a language not listed types the Latin ones.
const Alphabet alphabets[] = {
    { "ar", "ا ب ت ث ج ح خ د ذ ر ز س ش ص ض ط ظ ع غ ف ق ك ل م ن ه و ي" },
    // Persian's own ک and ی: the Arabic forms would not match the names.
    { "fa", "آ ا ب پ ت ث ج چ ح خ د ذ ر ز ژ س ش ص ض ط ظ ع غ ف ق ک گ ل م ن و ه ی ئ" },
    { "ur", "آ ا ب پ ت ٹ ث ج چ ح خ د ڈ ذ ر ڑ ز ژ س ش ص ض ط ظ ع غ ف ق ک گ ل م ن ں و ؤ ہ ھ ء ئ ی ے" },
    // Vowels, consonants, then the vowel signs and the virama that write a syllable.
    { "bn", "অ আ ই ঈ উ ঊ ঋ এ ঐ ও ঔ ক খ গ ঘ ঙ চ ছ জ ঝ ঞ ট ঠ ড ঢ ণ ত থ দ ধ ন প ফ ব ভ ম য র ল শ ষ স হ "
            "ড় ঢ় য় ৎ ং ঁ া ি ী ু ূ ৃ ে ৈ ো ৌ ্" },
    // The Turkish alphabet, and q w x for the names from other languages.
    { "tr", "a b c ç d e f g ğ h ı i j k l m n o ö p q r s ş t u ü v w x y z" },
};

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
    const int columnCount = std::max(columns, int((keys.size() + maxRows - 1) / maxRows));
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys.at(i);
        auto *button = new QPushButton(key == QLatin1String(" ") ? QStringLiteral("\u2423") : key, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(height);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this, key] { type(key); });
        grid->addWidget(button, i / columnCount, i % columnCount);
    }
}

QStringList ZLetterPad::letters(const QString &languageCode)
{
    const QString language = languageCode.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    // The city names are searched by their letters: the alphabet of their script.
    for (const Alphabet &alphabet : alphabets) {
        if (language == QLatin1String(alphabet.language))
            return QString::fromUtf8(alphabet.letters).split(QLatin1Char(' '));
    }
    QStringList result;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        result << QString(QLatin1Char(letter));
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
