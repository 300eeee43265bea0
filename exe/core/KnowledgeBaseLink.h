#pragma once
// Whether the knowledge base is in the program: its subsystem says so at start. Until
// then the commands that open it are greyed.
#include "CString.h"

#include <functional>
#include <optional>
#include <vector>

class CWnd;

void SetKnowledgeBaseAvailable(bool available);
bool IsKnowledgeBaseAvailable();

// The knowledge base's user picker: for the system, one user or several, starting from
// the current text, over the parent; the chosen text (several joined by "; "), or none
// when the picker was not ended with OK. The knowledge base registers it at start.
using KnowledgeBaseUserPicker =
    std::function<std::optional<CString>(const CString& system, bool several, const CString& current, CWnd* parent)>;
// Empty removes the picker.
void SetKnowledgeBaseUserPicker(KnowledgeBaseUserPicker picker);
// Null while none is registered.
const KnowledgeBaseUserPicker* GetKnowledgeBaseUserPicker();

// The knowledge base's folder entries (name padded to 150 characters, then its description)
// or user names of the system, copied out; false, the list empty, while the knowledge base
// has registered no reader or the table could not be read (the owner was told why).
using KnowledgeBaseListReader = std::function<bool(const CString& system, std::vector<CString>& list, CWnd* owner)>;
// Empty readers remove them.
void SetKnowledgeBaseListReaders(KnowledgeBaseListReader folders, KnowledgeBaseListReader users);
bool GetKBFolders(const CString& system, std::vector<CString>& folders, CWnd* owner);
bool GetKBUsers(const CString& system, std::vector<CString>& users, CWnd* owner);
