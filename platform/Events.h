#pragma once

#include <functional>

class QObject;

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* sender)>;

// Runs an event handler; whatever it throws stops here and goes to the application's
// central handler, so that no exception ever unwinds through Qt's event loop.
void InvokeHandler(const TNotifyEvent& handler, TObject* sender);
