/*
 * Reads single fields of the parent-account record through the shared record helpers, giving none
 * where a value has the wrong type.
 */
#include "parent_account_record.h"

#include "custom_code/functions/share_texts.h"
#include "pages/shared/record_fields.h"

std::optional<bool> parentAccountFlag(const Json &record, const char *key) {
    const Json *value = recordValue(record, {key});
    if (!value || !value->is_boolean())
        return std::nullopt;
    return value->get<bool>();
}

std::optional<QString> parentShareText(const Json &record) {
    // Only the code decides whether there is a text. The e-mail and school go in as figureText
    // reads them.
    const std::optional<qint64> code = wholeNumberAt(record, {"code"});
    if (!code)
        return std::nullopt;
    return createShareText(*code, figureText(record, {"email"}), figureText(record, {"school"}));
}
