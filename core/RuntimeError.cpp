// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RuntimeError.h"

namespace bremora {

RuntimeError::RuntimeError(ErrorCode code, std::string detail)
    : std::runtime_error(frenchName(code)), code_(code), detail_(std::move(detail)) {}

const char* RuntimeError::frenchName(ErrorCode code) {
    switch (code) {
    case ErrorCode::InvalidCall:
        return "Argument ou appel de procédure incorrect";
    case ErrorCode::Overflow:
        return "Dépassement de capacité";
    case ErrorCode::SubscriptOutOfRange:
        return "L'indice n'appartient pas à la sélection";
    case ErrorCode::DivisionByZero:
        return "Division par zéro";
    case ErrorCode::TypeMismatch:
        return "Incompatibilité de type";
    }
    return "Erreur inconnue";
}

std::string RuntimeError::frenchReport() const {
    std::string report = "Erreur d'exécution '" + std::to_string(static_cast<int>(code_)) + "' :\n\n";
    report += frenchName(code_);
    if (!detail_.empty())
        report += " (" + detail_ + ")";
    if (!where_.empty())
        report += "\n\nDans " + where_ + ".";
    report += "\n\nLe programme va se fermer.";
    return report;
}

std::optional<std::string> failureOf(const std::function<void()>& event) {
    try {
        event();
    } catch (const RuntimeError& error) {
        return error.frenchReport();
    } catch (const std::exception& error) {
        return std::string("Erreur interne : ") + error.what();
    }
    return std::nullopt;
}

} // namespace bremora
