// vyn-language: the phone's language list. Each language is named in itself, so a user who
// cannot read the current one still finds their own; the choice is stored and announced, and
// every running program (this one too) takes it at once.
#include <util_language.h>
#include <vynchannels.h>
#include <zapplication.h>
#include <zkbmainwidget.h>
#include <zlistbox.h>
#include <zmsg.h>
#include <zresource.h>
#include <zretranslate.h>
#include <zsoftkey.h>

#include <QTextStream>

namespace {

class LanguageScreen : public ZKbMainWidget
{
public:
    LanguageScreen()
        : ZKbMainWidget(nullptr, "LanguageScreen")
        , m_list(new ZListBox(QStringLiteral("%R%M"), this, 0, "languageList"))
    {
        setContentWidget(m_list);
        const QString current = UTIL_Language::getSystemLanguageCode().toLower();
        const QString currentLanguage = current.section(QLatin1Char('-'), 0, 0);
        int checked = -1;
        const QList<UTIL_Language::DisplayLanguage> &languages = UTIL_Language::displayLanguages();
        for (qsizetype i = 0; i < languages.size(); ++i) {
            auto *row = new ZListBoxItem(m_list, languages.at(i).name);
            m_list->insertItem(row);
            // "en-gb" is still English; an exact code wins over its language.
            const QString code = languages.at(i).code;
            if (code == current || (checked < 0 && code.section(QLatin1Char('-'), 0, 0) == currentLanguage))
                checked = int(i);
        }
        if (checked >= 0) {
            m_list->checkItem(checked);
            m_list->setCurrentItem(checked, false);
        }
        connect(m_list, &ZListBox::selected, this, [this](int index) { choose(index); });
        connect(this, &ZKbMainWidget::clearKeyClicked, this, &QWidget::close);
        ZSoftKey *keys = getSoftKey(true);
        connect(keys, &ZSoftKey::leftClicked, m_list, &ZListBox::selectCurrent);
        connect(keys, &ZSoftKey::rightClicked, this, &QWidget::close);
        retranslate();
        new ZRetranslate(this, [this] { retranslate(); });
        m_list->setFocus();
    }

private:
    void retranslate()
    {
        setMainWidgetTitle(ZResource::text("LanguageScreen", "TXT_RID_HEADER_LANGUAGE", "Language"));
        ZSoftKey *keys = getSoftKey(true);
        keys->setText(ZSoftKey::Left, ZResource::text("Global", "TXT_RID_SOFTKEY_SELECT", "Select"));
        keys->setText(ZSoftKey::Right, ZResource::text("Global", "TXT_RID_SOFTKEY_BACK", "Back"));
    }

    void choose(int index)
    {
        const QList<UTIL_Language::DisplayLanguage> &languages = UTIL_Language::displayLanguages();
        if (index < 0 || index >= languages.size())
            return;
        if (!UTIL_Language::setSystemLanguageCode(languages.at(index).code)) {
            QTextStream(stderr) << "vyn-language: cannot store the language\n";
            return;
        }
        m_list->checkItem(index);
        ZMsg(VynChannel::System, VynMessage::LanguageChanged).send();
    }

    ZListBox *m_list;
};

} // namespace

int main(int argc, char **argv)
{
    ZApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty()) {
        const bool help = args.size() == 1 && (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h"));
        QTextStream(help ? stdout : stderr)
                << "usage: vyn-language\n"
                   "Lists the phone's display languages, each in its own name; Select stores one and tells\n"
                   "every running program. Back or Escape leaves.\n";
        return help ? 0 : 2;
    }
    auto *window = new LanguageScreen;
    window->setAttribute(Qt::WA_DeleteOnClose);
    app.setMainWidget(window);
    return app.exec();
}
