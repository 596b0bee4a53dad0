#pragma once

#include <QtGlobal>

// Counts the changes of who is signed in (a sign-in, a log-out). A request remembers the epoch
// it was sent in; its answer is handed on only while that epoch lasts, so a late answer can never
// store, renew or navigate for the next person.
class SignInEpoch {
public:
    quint64 current() const { return m_current; }
    void advance() { ++m_current; }

private:
    quint64 m_current = 0;
};

// Unwinds every step awaiting an answer of an ended sign-in. Deliberately no std::exception:
// the handlers that catch those to go on with a next step must let this one pass; the action
// boundaries end quietly on it.
struct SignInEnded {};
