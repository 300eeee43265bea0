#include "KBDocumentLink.h"

namespace
{
KBDocumentOpener& KBOpenerSlot()
{
    static KBDocumentOpener opener;
    return opener;
}
} // namespace

void RegisterKBDocumentOpener(KBDocumentOpener opener)
{
    KBOpenerSlot() = std::move(opener);
}

KBDocumentOpener GetKBDocumentOpener()
{
    return KBOpenerSlot();
}
