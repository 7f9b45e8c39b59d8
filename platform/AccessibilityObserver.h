#pragma once

#include <QAccessible>

// Told when assistive technology starts or stops listening, for as long as it lives: Qt calls
// every observer it holds, so one must never outlive its registration.
class AccessibilityObserver : public QAccessible::ActivationObserver
{
public:
    AccessibilityObserver() { QAccessible::installActivationObserver(this); }
    ~AccessibilityObserver() override { QAccessible::removeActivationObserver(this); }
    AccessibilityObserver(const AccessibilityObserver&) = delete;
    AccessibilityObserver& operator=(const AccessibilityObserver&) = delete;
};
