#pragma once
// Whose change a control's change is. What the program itself puts into a
// control (a sheet filled from a document, a list refilled in another
// language or with another screen's colours, a refresh after a change of
// the documents, a range brought to another screen) happens inside a
// LoadingScope on the EditContext's loading flag, or with the control's
// signals blocked; the writers store nothing while the flag is set. Every
// other change of a control is the operator's and is stored, whichever
// window or widget holds the input focus.
//
// The scope holds the flag for its life and gives back what it was, so no
// early return can leave it set and scopes may nest.

namespace kestrova {

class LoadingScope {
public:
    explicit LoadingScope(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~LoadingScope() { m_flag = m_was; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

} // namespace kestrova
