#pragma once

#include <functional>

class QString;

// The modal box in which every error ends up.
namespace ErrorBox {

// The message as the box shows it: a "." is appended when its last character comes after "."
// in code order (a letter, a digit, "/"), so that ends such as ".", "!" or "-" stay as they are.
QString Text(const QString& message);

using Presenter = std::function<void(const QString& caption, const QString& text)>;

// Tests capture the box instead of facing a modal loop; an empty presenter restores the real one.
void SetPresenter(Presenter presenter);
// The presenter's, or the real box: stop icon, a single OK button, plain text.
void Show(const QString& caption, const QString& text);

} // namespace ErrorBox
