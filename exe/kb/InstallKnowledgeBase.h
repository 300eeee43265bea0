#pragma once
// Puts the knowledge base's services where the rest of the program finds them.
void InstallKnowledgeBase();
