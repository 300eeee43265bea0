#pragma once
// The objects of the folder model that are alive now: a constructor enters its object, the
// destructor takes it out. A pointer is followed only while it is entered, so a freed
// folder's signature is never read. User-interface thread, like the folders themselves.
class CFolderLiveness
{
public:
    static void Enter(const void* object);
    static void Leave(const void* object);
    static bool IsAlive(const void* object);
};
