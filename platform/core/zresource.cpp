/*
 * Looks up resource texts through Qt's installed translators and swaps the translator set when the
 * language changes. text() tries the caller's context, then "Global", then the English fallback.
 * loadLanguage() replaces the translators kept in a static list and records the code that
 * languageCode() returns.
 */
#include "zresource.h"
#include "vyndevice.h"
#include "zlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QTranslator>> &translators()
{
    static std::vector<std::unique_ptr<QTranslator>> list;
    return list;
}

QString &currentLanguage()
{
    static QString code;
    return code;
}
} // namespace

QString ZResource::text(const char *context, const char *id, const char *fallback)
{
    const QString translated = QCoreApplication::translate(context, id);
    // translate returns the identifier itself when nothing matches, so a translation identical to
    // its identifier also counts as missing.
    if (translated != QLatin1String(id))
        return translated;
    // The platform's texts live under the context "Global" when no class claims them.
    const QString global = QCoreApplication::translate("Global", id);
    if (global != QLatin1String(id))
        return global;
    return QString::fromUtf8(fallback);
}

QString ZResource::languageCode()
{
    return currentLanguage();
}

bool ZResource::loadLanguage(const QString &languageCode)
{
    // The old translators are removed first, so a failed load leaves no language installed rather
    // than the previous one.
    for (const auto &translator : translators())
        QCoreApplication::removeTranslator(translator.get());
    translators().clear();
    // The code is recorded even when nothing loads below, or when the function returns false at
    // once.
    currentLanguage() = languageCode.trimmed().toLower();
    if (languageCode.isEmpty() || !QCoreApplication::instance())
        return false;

    const QDir dir(VynDevice::hostPath(QStringLiteral("/usr/SYSqtapp/translations")));
    const QString language = languageCode.toLower();
    const QString shortLanguage = language.section(QLatin1Char('-'), 0, 0);
    // Filtered by hand: a name filter compiles a regular expression, whose engine would then
    // weigh on every program's start.
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString &file : files) {
        if (!file.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive))
            continue;
        // vyn_ar.qm or vyn_fr-fr.qm: the base name ends with the language.
        const QString suffix = file.section(QLatin1Char('_'), -1).chopped(3).toLower();
        if (suffix != language && suffix != shortLanguage)
            continue;
        auto translator = std::make_unique<QTranslator>();
        // A file that fails to load or install is logged and dropped, so it does not count toward
        // the result.
        if (translator->load(dir.filePath(file)) && QCoreApplication::installTranslator(translator.get()))
            translators().push_back(std::move(translator));
        else
            qCWarning(zlog("platform")) << "cannot load translation" << file;
    }
    return !translators().empty();
}
