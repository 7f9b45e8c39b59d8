/*
 * Runs a handler if one is set; a throw reaches Application's HandleException inside the catch
 * block, where it can be rethrown.
 */
#include "Events.h"

#include "TApplication.h"

#include <cstdio>

void InvokeHandler(const TNotifyEvent& handler, TObject* sender)
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (...) {
        if (Application)
            Application->HandleException(sender);
        else
            std::fputs("Unhandled error in an event handler\n", stderr);
    }
}
