/*
 * Accepts only a non-empty JSON string as a token; every other value yields none.
 */
#include "pages/entry/shared/sign_in_token.h"

std::optional<QString> signInToken(const std::optional<Json> &value) {
    if (!value || !value->is_string())
        return std::nullopt;
    QString text = QString::fromStdString(value->get<std::string>());
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
