/*
 * Loads Qt's Italian catalogue from the library's own translations directory and installs it on
 * the application, which as the translator's parent keeps it alive afterwards.
 */
#include "caricatraduzione.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quorvin {

bool caricatraduzione(QCoreApplication& applicazione)
{
    auto* traduzione = new QTranslator(&applicazione);
    if (!traduzione->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduzione;
        return false;
    }
    QCoreApplication::installTranslator(traduzione);
    return true;
}

} // namespace quorvin
