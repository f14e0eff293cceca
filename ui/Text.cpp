/*
 * Converts the engine's UTF-8 views to QString and looks up translations.
 */
#include "ui/Text.h"

#include <QCoreApplication>

namespace quenlow {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString translated(std::string_view context, std::string_view source) {
    // Copied into std::string because a string_view need not end in a null, and translate takes C
    // strings.
    return QCoreApplication::translate(std::string(context).c_str(), std::string(source).c_str());
}

std::string translatedUtf8(std::string_view context, std::string_view source) {
    return translated(context, source).toStdString();
}

} // namespace quenlow
