#pragma once
// Whether the knowledge base is in the program: its subsystem says so at start. Until
// then the commands that open it are greyed.
void SetKnowledgeBaseAvailable(bool available);
bool IsKnowledgeBaseAvailable();
