#pragma once
// The main window tests' sign-on dialog.
#include "SignonPrompt.h"
#include "WindowStyles.h"

#include <deque>
#include <vector>

// A sign-on dialog that answers from a script and records what it was shown.
class ScriptedPrompt : public ISignonPrompt
{
public:
    struct Answer
    {
        int result;
        CString user;
        CString password;
    };
    int Run(SignonPrompt& prompt) override
    {
        m_shown.push_back(prompt);
        if (m_answers.empty())
            return IDCANCEL;
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        if (!answer.user.IsEmpty())
            prompt.m_strUserID = answer.user;
        prompt.m_strPassword = answer.password;
        return answer.result;
    }
    void ClearSavedSignon(const CString& system, const CString& user) override
    {
        m_cleared.push_back(system + "/" + user);
    }
    std::deque<Answer> m_answers;
    std::vector<SignonPrompt> m_shown;
    std::vector<CString> m_cleared;
};
