#include "InterfaceThreadCall.h"

#include "MessageCore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

void RunOnInterfaceThread(const std::function<void()>& work)
{
    if (platform::IsMainThread())
        work();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), work, Qt::BlockingQueuedConnection);
}
