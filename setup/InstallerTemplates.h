#pragma once
// The installer's dialog templates are made in code: each joins the process's resources
// unless a template of its id is there already.
#include "ResourceSet.h"

void AddInstallerDialogTemplate(UINT id, const resources::DialogTemplate& dialog);
