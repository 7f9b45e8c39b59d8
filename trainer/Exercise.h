#pragma once

#include "ExerciseWindow.h"
#include "Generator.h"

#include <cstdint>
#include <functional>

// The trainer's behaviour: which category is on screen, the draw, the judging and the solution.
// Errors from the window pass through untouched; the caller's platform reports them.
class Exercise
{
public:
    using Clock = std::function<std::uint32_t()>;

    explicit Exercise(ExerciseWindow& window, Clock clock = SecondsSinceEpoch);

    void Begin(); // the window has been created
    void Next();  // "Nächste"
    // "Eingabe überprüfen": says the verdict it showed; a picture that cannot be loaded ends it
    // with its error instead.
    Verdict Check();
    void ShowSolution(); // "Lösung anzeigen"

    std::int32_t CurrentCategory() const { return currentCategory; }

    // The category a draw of the generator names: its output, 0 to 32767, taken modulo ten.
    static std::int32_t DrawnCategory(int output) { return output % 10 + 1; }
    static std::uint32_t SecondsSinceEpoch();

private:
    ExerciseWindow& window;
    Clock clock;
    Generator generator;
    std::int32_t currentCategory = 0;
};
