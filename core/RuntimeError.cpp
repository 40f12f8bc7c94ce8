// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RuntimeError.h"

#include <new>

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

namespace {

// A fault of the program itself rather than of a handler's arithmetic: still
// said in French, and the pupil still learns that the program ends.
std::string internalReport(const std::string& what) {
    return "Erreur interne : " + what + "\n\nLe programme va se fermer.";
}

} // namespace

std::optional<std::string> failureOf(const std::function<void()>& event) {
    // Nothing may get past this guard: an exception leaving a toolkit's event
    // would end the program without a report.
    try {
        event();
    } catch (const RuntimeError& error) {
        return error.frenchReport();
    } catch (const std::bad_alloc&) {
        return internalReport("mémoire insuffisante");
    } catch (const std::exception& error) {
        return internalReport(error.what());
    } catch (...) {
        return internalReport("exception inconnue");
    }
    return std::nullopt;
}

} // namespace bremora
