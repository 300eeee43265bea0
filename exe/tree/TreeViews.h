#pragma once
// The navigation tree registered as every explorer type's tree view, each type keeping
// the list view registered for it (the explorer list's view until a type has its own).
void InstallTreeViews();
