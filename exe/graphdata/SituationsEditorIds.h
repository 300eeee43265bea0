#pragma once
// Resource ids of the situations editor; its controls are addressed by number.
constexpr unsigned int IDD_SITUATIONS_EDITOR = 835;
constexpr unsigned int IDI_SITUATIONS_EDITOR = 4673;
