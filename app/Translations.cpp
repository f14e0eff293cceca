#include "app/Translations.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace quenlow {
namespace {

std::unique_ptr<QTranslator> ownTexts;
std::unique_ptr<QTranslator> qtTexts;

void remove(std::unique_ptr<QTranslator>& translator) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

void installTranslations(const QLocale& locale) {
    remove(ownTexts);
    remove(qtTexts);
    // The languages in the user's order. QTranslator::load(QLocale) would pass over English,
    // which has no file, and take a language the user ranks below it.
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return;
        auto own = std::make_unique<QTranslator>();
        // quenlow_de_DE.qm, then quenlow_de.qm
        if (!own->load(QStringLiteral("quenlow_") + language, QStringLiteral(":/i18n")))
            continue;
        QCoreApplication::installTranslator(own.get());
        ownTexts = std::move(own);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language, qtTranslationsFolder())) {
            QCoreApplication::installTranslator(qt.get());
            qtTexts = std::move(qt);
        }
        return;
    }
}

} // namespace quenlow
