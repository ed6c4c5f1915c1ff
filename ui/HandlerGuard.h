// HandlerGuard: runs an event handler so that a failure it does not catch ends that handler only.
#pragma once

#include <functional>

class QWidget;

// Runs handler; an exception escaping it is shown in the general error box, and the program goes on.
void RunGuarded(QWidget* parent, const std::function<void()>& handler);
