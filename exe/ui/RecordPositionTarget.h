#pragma once
// A view that can be moved to a record: the table of an SQL window, a graph view and a
// tree table. The data viewer frame's go-to-record and the synchronisation of compared
// windows move views through it.

class IRecordPositionTarget
{
public:
    virtual ~IRecordPositionTarget() = default;
    // Moves to the zero-based record; with doNotPropagate the other windows of the frame
    // stay where they are.
    virtual void SetRecPosition(long record, bool doNotPropagate) = 0;
    // The record the view was last moved to.
    virtual long GetRecPosition() const = 0;
};
