#include "absences_answer.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"

std::optional<AbsencesAnswer> readAbsencesAnswer(const std::optional<Json> &body) {
    std::optional<Json> absences = GetAbsencesCall::absences(body);
    std::optional<Json> other = readList(body, "$.data.other");
    if (!absences || !other)
        return std::nullopt;
    return AbsencesAnswer{std::move(*absences), std::move(*other),
                          GetAbsencesCall::absenceInfo(body).value_or(Json())};
}

void storeAbsencesAnswer(VTAppState &state, AbsencesAnswer answer) {
    // Told to the area: the answer of a closed page's load belongs on the page opened since.
    state.update([&state, &answer] {
        state.setAbsences(std::move(answer.absences));
        state.setDelays(std::move(answer.other));
        state.setAbsenceInfo(std::move(answer.info));
    });
}
