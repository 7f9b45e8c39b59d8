// The program as a blind learner's screen reader reads it on Windows: a client of UI Automation
// in a process of its own, as NVDA and Narrator are. It starts the program from its folder,
// drives one exercise by keys as a learner types them, and reads the windows through UI
// Automation alone, asking for each window's root element again before every reading, as a
// screen reader does. The answer it types is found from the cards it reads and the hand table.
// What the program hands to UI Automation's notification call, which Wine delivers to no
// client, is read from Wine's own log of that call, named as such.
//
//     uia_client FOLDER LOG
//
// FOLDER holds Blattkunde.exe; LOG is where Wine's notification call writes what it is handed.
// Both are Unix paths, reached on drive Z:.
#include "HandCategories.h"

#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Long enough for Wine on a busy machine; every wait ends as soon as what it waits for is there.
constexpr auto Patience = 20s;

int failures = 0;

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}

// Written as bytes: the console's code page would change the letters.
void Say(const std::string& line)
{
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), DWORD(text.size()), &written, nullptr);
}

void Check(bool ok, const std::string& what)
{
    Say((ok ? "PASS: " : "FAIL: ") + what);
    if (!ok)
        ++failures;
}

std::string Quoted(const std::wstring& text)
{
    return "\"" + Utf8(text) + "\"";
}

// A Unix path as Wine shows it, on drive Z:.
std::wstring WindowsPath(const std::wstring& unix)
{
    std::wstring path = L"Z:" + unix;
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

template <typename Interface> struct Held
{
    Interface* p = nullptr;
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held()
    {
        if (p)
            p->Release();
    }
    Interface** operator&() { return &p; }
    Interface* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

std::wstring Taken(BSTR text)
{
    std::wstring out = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return out;
}

// One element as a reader hears it; unread if the element was gone when asked.
struct Element
{
    bool read = false;
    std::wstring name, description, help;
    CONTROLTYPEID type = 0;
    RECT rect{};
};

// Wine answers the plain call for no property (E_NOTIMPL), the one with its flag for all.
std::wstring StringProperty(IUIAutomationElement* element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    std::wstring text;
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(property, FALSE, &value)) &&
        value.vt == VT_BSTR)
        text.assign(value.bstrVal, SysStringLen(value.bstrVal));
    VariantClear(&value);
    return text;
}

Element Read(IUIAutomationElement* element)
{
    Element e;
    BSTR name = nullptr;
    e.read = SUCCEEDED(element->get_CurrentName(&name)) &&
             SUCCEEDED(element->get_CurrentControlType(&e.type)) && e.type != 0;
    e.name = Taken(name);
    e.description = StringProperty(element, UIA_FullDescriptionPropertyId);
    e.help = StringProperty(element, UIA_HelpTextPropertyId);
    element->get_CurrentBoundingRectangle(&e.rect);
    return e;
}

std::string TypeName(CONTROLTYPEID type)
{
    switch (type) {
    case UIA_WindowControlTypeId:
        return "window";
    case UIA_ButtonControlTypeId:
        return "button";
    case UIA_EditControlTypeId:
        return "edit";
    case UIA_ImageControlTypeId:
        return "image";
    case UIA_TextControlTypeId:
        return "text";
    case 0:
        return "no type";
    default:
        return "type " + std::to_string(type);
    }
}

// What gets the keyboard, in order, as UI Automation tells it.
class FocusEvents : public IUIAutomationFocusChangedEventHandler
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IUIAutomationFocusChangedEventHandler)) {
            *out = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references); }
    ULONG STDMETHODCALLTYPE Release() override { return InterlockedDecrement(&references); }

    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override
    {
        const Element focused = Read(sender);
        std::lock_guard lock(mutex);
        seen.push_back(focused);
        arrived.notify_all();
        return S_OK;
    }

    size_t Count()
    {
        std::lock_guard lock(mutex);
        return seen.size();
    }

    // The next focus after the first `after` ones, or an unread element if none comes.
    Element After(size_t after)
    {
        std::unique_lock lock(mutex);
        if (!arrived.wait_for(lock, Patience, [&] { return seen.size() > after; }))
            return {};
        return seen[after];
    }

    // The first focus after the first `after` ones on an element of that name; else the last.
    Element On(size_t after, const std::wstring& name)
    {
        std::unique_lock lock(mutex);
        const auto found = [&] {
            for (size_t i = after; i < seen.size(); ++i)
                if (seen[i].name == name)
                    return true;
            return false;
        };
        arrived.wait_for(lock, Patience, found);
        for (size_t i = after; i < seen.size(); ++i)
            if (seen[i].name == name)
                return seen[i];
        return seen.size() > after ? seen.back() : Element{};
    }

    Element Last()
    {
        std::lock_guard lock(mutex);
        return seen.empty() ? Element{} : seen.back();
    }

private:
    LONG references = 1;
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Element> seen;
};

IUIAutomation* automation = nullptr;
DWORD programId = 0;

struct Window
{
    Element root;
    std::vector<Element> elements;

    const Element* Find(CONTROLTYPEID type, const std::wstring& name) const
    {
        for (const Element& e : elements)
            if (e.read && e.type == type && e.name == name)
                return &e;
        return nullptr;
    }
    // The lines of text over a picture, from the top: what a review of the window reads there.
    std::vector<std::wstring> LinesOver(const Element& picture) const
    {
        std::vector<std::wstring> lines;
        for (const Element& e : elements)
            if (e.read && e.type == UIA_TextControlTypeId && e.rect.left >= picture.rect.left &&
                e.rect.right <= picture.rect.right && e.rect.top >= picture.rect.top &&
                e.rect.bottom <= picture.rect.bottom && e.rect.bottom > e.rect.top)
                lines.push_back(e.name);
        return lines;
    }
    int Unread() const
    {
        int count = 0;
        for (const Element& e : elements)
            count += !e.read;
        return count;
    }
};

// The window's root element asked for anew, as a screen reader asks, and everything below it.
Window ReadWindow(HWND hwnd)
{
    Window window;
    Held<IUIAutomationElement> root;
    Held<IUIAutomationCondition> all;
    Held<IUIAutomationElementArray> found;
    if (FAILED(automation->ElementFromHandle(hwnd, &root)) || !root)
        return window;
    window.root = Read(root.p);
    automation->CreateTrueCondition(&all);
    if (FAILED(root->FindAll(TreeScope_Descendants, all.p, &found)) || !found)
        return window;
    int count = 0;
    found->get_Length(&count);
    for (int i = 0; i < count; ++i) {
        Held<IUIAutomationElement> element;
        if (SUCCEEDED(found->GetElement(i, &element)) && element)
            window.elements.push_back(Read(element.p));
    }
    return window;
}

// The window's reading once the condition holds of it, or the last reading when time is up.
template <typename Condition> Window ReadWindowOnce(HWND hwnd, Condition holds)
{
    const auto end = std::chrono::steady_clock::now() + Patience;
    Window window = ReadWindow(hwnd);
    while (!holds(window) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(50ms);
        window = ReadWindow(hwnd);
    }
    return window;
}

HWND ProgramWindow(const wchar_t* title)
{
    const auto end = std::chrono::steady_clock::now() + Patience;
    for (;;) {
        for (HWND hwnd = FindWindowW(nullptr, title); hwnd;
             hwnd = FindWindowExW(nullptr, hwnd, nullptr, title)) {
            DWORD process = 0;
            GetWindowThreadProcessId(hwnd, &process);
            if (process == programId && IsWindowVisible(hwnd))
                return hwnd;
        }
        if (std::chrono::steady_clock::now() >= end)
            return nullptr;
        std::this_thread::sleep_for(50ms);
    }
}

// A key as the keyboard sends it, with the modifiers held around it.
void Press(WORD key, std::initializer_list<WORD> held = {})
{
    std::vector<INPUT> inputs;
    const auto add = [&](WORD vk, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.wScan = WORD(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    for (WORD modifier : held)
        add(modifier, false);
    add(key, false);
    add(key, true);
    for (WORD modifier : held)
        add(modifier, true);
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Letters as a learner types them, each by its key on the keyboard the system has.
void Type(const std::wstring& text)
{
    for (wchar_t c : text) {
        const SHORT key = VkKeyScanW(c);
        if (key == -1)
            continue;
        if (HIBYTE(key) & 1)
            Press(LOBYTE(key), {VK_SHIFT});
        else
            Press(LOBYTE(key));
    }
}

// What Wine's notification call was handed so far, in order; an ending cut short by Wine's log
// ends in "...".
std::vector<std::wstring> HandedOver(const std::wstring& log)
{
    std::vector<std::wstring> messages;
    std::ifstream file(log.c_str());
    std::string line;
    while (std::getline(file, line)) {
        const size_t call = line.find("UiaRaiseNotificationEvent");
        const size_t start = call == std::string::npos ? call : line.find("L\"", call);
        if (start == std::string::npos)
            continue;
        std::wstring message;
        size_t i = start + 2;
        for (; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] != '\\' || i + 1 >= line.size()) {
                message += wchar_t(static_cast<unsigned char>(line[i]));
                continue;
            }
            const char next = line[++i];
            if (next == 'n')
                message += L'\n';
            else if (std::isxdigit(static_cast<unsigned char>(next)) && i + 3 < line.size()) {
                message += wchar_t(std::stoi(line.substr(i, 4), nullptr, 16));
                i += 3;
            } else
                message += wchar_t(next);
        }
        if (line.compare(i, 4, "\"...") == 0)
            message += L"...";
        messages.push_back(message);
    }
    return messages;
}

// Whether a message handed over is the one expected, or its beginning where Wine's log cut it.
bool Says(const std::wstring& handed, const std::wstring& expected)
{
    if (handed.size() > 3 && handed.compare(handed.size() - 3, 3, L"...") == 0)
        return expected.compare(0, handed.size() - 3, handed, 0, handed.size() - 3) == 0;
    return handed == expected;
}

class Notifications
{
public:
    explicit Notifications(std::wstring log) : log(std::move(log)) {}

    // The next message handed over, once it is in the log.
    void Expect(const std::wstring& expected, const std::string& after)
    {
        std::vector<std::wstring> messages;
        const auto end = std::chrono::steady_clock::now() + Patience;
        while ((messages = HandedOver(log)).size() <= taken &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(50ms);
        const std::wstring handed = messages.size() > taken ? messages[taken] : L"(nothing)";
        taken = messages.size();
        Check(Says(handed, expected), "announced after " + after +
                                          " (handed to UiaRaiseNotificationEvent, which Wine " +
                                          "delivers to no client): " + Quoted(handed));
    }

private:
    std::wstring log;
    size_t taken = 0;
};

std::wstring CardWords(const HandCategory& category)
{
    std::string words;
    for (const Card& card : category.example)
        words += (words.empty() ? "" : ", ") + std::string(SuitName(card.suit)) + " " +
                 RankName(card.rank);
    return Wide(words);
}

// The category whose hand the cards are, from the hand table; none for other cards.
const HandCategory* HandOf(const std::wstring& cards)
{
    for (int number = FirstCategory; number <= LastCategory; ++number)
        if (CardWords(*FindHandCategory(number)) == cards)
            return FindHandCategory(number);
    return nullptr;
}

// The explanation begins with the answer, the category's German name and its rule.
std::wstring ExplanationStart(const HandCategory& category)
{
    return Wide(category.answer.ToUtf8() + " = " + category.germanName + ". " + category.rule +
                ".");
}

bool Begins(const std::wstring& text, const std::wstring& start)
{
    return text.compare(0, start.size(), start) == 0;
}

const wchar_t* const Next = L"Nächste";
const wchar_t* const CheckAnswer = L"Eingabe überprüfen";
const wchar_t* const AnswerBox = L"Antwort: Name der Hand auf Englisch";
const wchar_t* const ShowChart = L"Alle Karten mit Wertigkeit anzeigen";
const wchar_t* const ShowSolution = L"Lösung anzeigen";

class Reader
{
public:
    Reader(HWND main, FocusEvents& focus, Notifications& notifications)
        : main(main), focus(focus), notifications(notifications)
    {
    }

    // Every control by name and type, and nothing a reader cannot read.
    void Controls()
    {
        const Window window = ReadWindow(main);
        Check(window.root.read && window.root.type == UIA_WindowControlTypeId &&
                  window.root.name == L"Blattkunde",
              "the window: " + TypeName(window.root.type) + " " + Quoted(window.root.name));
        const std::pair<CONTROLTYPEID, const wchar_t*> controls[] = {
            {UIA_ButtonControlTypeId, Next},         {UIA_ButtonControlTypeId, CheckAnswer},
            {UIA_EditControlTypeId, AnswerBox},      {UIA_ButtonControlTypeId, ShowChart},
            {UIA_ButtonControlTypeId, ShowSolution}, {UIA_ImageControlTypeId, L"Hand"},
            {UIA_ImageControlTypeId, L"Erklärung"}};
        for (const auto& [type, name] : controls)
            Check(window.Find(type, name), TypeName(type) + " " + Quoted(std::wstring(name)));
        for (const Element& e : window.elements)
            Say("  " + TypeName(e.type) + " " + Quoted(e.name) +
                (e.description.empty() ? "" : ", described as " + Quoted(e.description)));
        Check(window.Unread() == 0, "every element has a name and a type (unread: " +
                                        std::to_string(window.Unread()) + ")");
        Patterns();
    }

    // Tab and Shift+Tab through the controls, as the focus events tell it.
    void TabOrder()
    {
        const std::vector<std::wstring> order{Next, CheckAnswer, AnswerBox, ShowChart,
                                              ShowSolution};
        FocusOn(Next);
        for (bool backwards : {false, true}) {
            std::vector<std::wstring> reached;
            for (size_t i = 0; i < order.size(); ++i)
                reached.push_back(Key(VK_TAB, backwards ? std::initializer_list<WORD>{VK_SHIFT}
                                                        : std::initializer_list<WORD>{})
                                      .name);
            std::vector<std::wstring> expected;
            for (size_t i = 1; i <= order.size(); ++i)
                expected.push_back(order[(backwards ? order.size() * 2 - i : i) % order.size()]);
            std::string said;
            for (const std::wstring& name : reached)
                said += " " + Quoted(name);
            Check(reached == expected, std::string(backwards ? "Shift+Tab" : "Tab") + ":" + said);
        }
    }

    // A hand, a right and a wrong answer and the solution, by keys.
    void Exercise()
    {
        FocusOn(Next);
        const Window before = ReadWindow(main);
        const Element* box = before.Find(UIA_EditControlTypeId, AnswerBox);
        const std::wstring earlier = box ? box->description : L"";
        Press(VK_SPACE);
        const Window drawn = ReadWindowOnce(main, [&](const Window& w) {
            const Element* box = w.Find(UIA_EditControlTypeId, AnswerBox);
            return box && !box->description.empty() && box->description != earlier &&
                   HandOf(box->description);
        });
        const Element* answerBox = drawn.Find(UIA_EditControlTypeId, AnswerBox);
        const Element* hand = drawn.Find(UIA_ImageControlTypeId, L"Hand");
        const std::wstring cards = answerBox ? answerBox->description : L"";
        const HandCategory* category = HandOf(cards);
        Check(category,
              "Space on \"Nächste\": the answer box describes the hand as " + Quoted(cards));
        if (!category || !hand)
            return;
        notifications.Expect(cards, "\"Nächste\"");
        Check(hand->description == cards,
              "the hand picture describes it as " + Quoted(hand->description));
        // Narrator reads the help text, NVDA the full description.
        Check(answerBox->help == cards && hand->help == cards,
              "the same as the help text of both: " + Quoted(answerBox->help) + ", " +
                  Quoted(hand->help));
        Lines(drawn, *hand, {cards});

        const Element checking = Key(VK_TAB);
        Check(checking.name == CheckAnswer, "Tab: " + Quoted(checking.name));
        const Element inBox = Key(VK_TAB);
        Check(inBox.name == AnswerBox && inBox.description == cards,
              "Tab to the answer box: " + Quoted(inBox.name) + ", described as " +
                  Quoted(inBox.description));
        const std::wstring answer = Wide(category->answer.ToUtf8());
        Verdict(L"no answer", false, *category);

        // The solution shows the explanation in place of the question the picture asked.
        const Element solution = Key(VK_TAB, {}, 2);
        Check(solution.name == ShowSolution, "Tab, Tab: " + Quoted(solution.name));
        Press(VK_SPACE);
        const std::wstring start = ExplanationStart(*category);
        const Window shown = ReadWindowOnce(main, [&](const Window& w) {
            const Element* picture = w.Find(UIA_ImageControlTypeId, L"Erklärung");
            return picture && Begins(picture->description, start);
        });
        const Element* explanation = shown.Find(UIA_ImageControlTypeId, L"Erklärung");
        Check(explanation && Begins(explanation->description, start),
              "Space on \"Lösung anzeigen\": the explanation picture describes " +
                  Quoted(explanation ? explanation->description : L""));
        if (explanation) {
            notifications.Expect(explanation->description, "\"Lösung anzeigen\"");
            Lines(shown, *explanation, {explanation->description});
        }
        Check(shown.Unread() == 0, "every element still read after the solution");

        const Element back = Key(VK_TAB, {VK_SHIFT}, 2);
        Check(back.name == AnswerBox, "Shift+Tab, Shift+Tab: " + Quoted(back.name));
        Say("typing the answer the cards make by the hand table: " + Quoted(answer));
        Verdict(answer, true, *category);
    }

    // The chart, opened from its button, says its ranking on every opening; Alt+F4 goes back.
    void Chart()
    {
        FocusOn(ShowChart);
        for (int opening = 1; opening <= 2; ++opening) {
            const Element chart = KeyTo(VK_SPACE, {}, L"Alle Karten mit Wertigkeit");
            const std::string which = "opening " + std::to_string(opening) + ": ";
            const std::wstring title = Wide(std::string(ChartTitle) + ", " + ChartOrder + ".");
            Check(chart.type == UIA_ImageControlTypeId &&
                      chart.name == L"Alle Karten mit Wertigkeit" &&
                      Begins(chart.description, title),
                  which + "the keyboard on " + TypeName(chart.type) + " " + Quoted(chart.name) +
                      ", described as " + Quoted(chart.description));
            Check(chart.help == chart.description, which + "its help text the same");
            HWND hwnd = ProgramWindow(L"Alle Karten");
            const Window window =
                hwnd ? ReadWindowOnce(hwnd,
                                      [](const Window& w) {
                                          return w.Find(UIA_ImageControlTypeId,
                                                        L"Alle Karten mit Wertigkeit");
                                      })
                     : Window{};
            Check(window.root.name == L"Alle Karten",
                  which + "the window " + Quoted(window.root.name));
            if (const Element* picture =
                    window.Find(UIA_ImageControlTypeId, L"Alle Karten mit Wertigkeit")) {
                const std::vector<std::wstring> lines = window.LinesOver(*picture);
                bool ranked = lines.size() == size_t(LastCategory) + 1 && lines[0] == title;
                for (int place = 1; ranked && place <= LastCategory; ++place) {
                    const HandCategory& row = *FindHandCategory(LastCategory + 1 - place);
                    ranked =
                        lines[place] == Wide(std::to_string(place) + ": " + row.answer.ToUtf8() +
                                             ", " + row.germanName + ": " + row.rule + ".");
                }
                std::string said;
                for (const std::wstring& line : lines)
                    said += "\n    " + Utf8(line);
                Check(ranked, which + "the ranking as its lines, best hand first:" + said);
            }
            const Element back = KeyTo(VK_F4, {VK_MENU}, ShowChart);
            Check(back.name == ShowChart, which + "Alt+F4 back to " + Quoted(back.name));
        }
    }

    // Closing the main window ends the program.
    void Close() { Press(VK_F4, {VK_MENU}); }

private:
    // What the program's controls offer beyond their names, where Wine gives it.
    void Patterns()
    {
        Held<IUIAutomationElement> root;
        Held<IUIAutomationCondition> isButton;
        Held<IUIAutomationElement> button;
        VARIANT type;
        VariantInit(&type);
        type.vt = VT_I4;
        type.lVal = UIA_ButtonControlTypeId;
        automation->ElementFromHandle(main, &root);
        automation->CreatePropertyCondition(UIA_ControlTypePropertyId, type, &isButton);
        if (root)
            root->FindFirst(TreeScope_Descendants, isButton.p, &button);
        Held<IUnknown> invoke;
        if (button)
            button->GetCurrentPattern(UIA_InvokePatternId, &invoke);
        if (!invoke)
            Say("NOT GIVEN BY WINE: the Invoke pattern of a button (Qt offers it for every "
                "control with an action); the buttons are pressed by keys here");
        else
            Check(true, "a button offers the Invoke pattern");
    }

    void FocusOn(const std::wstring& name)
    {
        for (int tabs = 0; tabs < 6 && Current().name != name; ++tabs)
            Key(VK_TAB);
        Check(Current().name == name, "the keyboard on " + Quoted(name));
    }

    // What has the keyboard, as UI Automation last told; before it told anything, as it says
    // when asked.
    Element Current()
    {
        if (focus.Count() > 0)
            return focus.Last();
        Held<IUIAutomationElement> element;
        if (SUCCEEDED(automation->GetFocusedElement(&element)) && element)
            return Read(element.p);
        return {};
    }

    // The key pressed, and the first element of that name to get the keyboard after it.
    Element KeyTo(WORD key, std::initializer_list<WORD> held, const std::wstring& name)
    {
        const size_t before = focus.Count();
        Press(key, held);
        return focus.On(before, name);
    }

    // The key pressed `times` over, and the element that has the keyboard after it.
    Element Key(WORD key, std::initializer_list<WORD> held = {}, int times = 1)
    {
        Element last;
        for (int i = 0; i < times; ++i) {
            const size_t before = focus.Count();
            Press(key, held);
            last = focus.After(before);
        }
        return last;
    }

    // The answer typed over what the box holds and checked: the verdict's label, and after a
    // right one the explanation on its picture and as its lines.
    void Verdict(const std::wstring& answer, bool right, const HandCategory& category)
    {
        Press('A', {VK_CONTROL});
        Type(answer);
        Held<IUIAutomationElement> box;
        if (SUCCEEDED(automation->GetFocusedElement(&box)) && box) {
            Held<IUIAutomationValuePattern> value;
            box->GetCurrentPatternAs(UIA_ValuePatternId, __uuidof(IUIAutomationValuePattern),
                                     reinterpret_cast<void**>(&value));
            if (!value)
                Say("NOT GIVEN BY WINE: the Value pattern of the answer box; what was typed is "
                    "not read back");
            else {
                BSTR typed = nullptr;
                value->get_CurrentValue(&typed);
                const std::wstring text = Taken(typed);
                Check(text == answer, "the answer box holds " + Quoted(text));
            }
        }
        const Element button = Key(VK_TAB, {VK_SHIFT});
        Check(button.name == CheckAnswer, "Shift+Tab to " + Quoted(button.name));
        Press(VK_SPACE);
        const std::wstring label = right ? L"Richtig" : L"Falsch";
        const std::wstring other = right ? L"Falsch" : L"Richtig";
        const std::wstring start = ExplanationStart(category);
        const Window window = ReadWindowOnce(main, [&](const Window& w) {
            const Element* picture = w.Find(UIA_ImageControlTypeId, L"Erklärung");
            return w.Find(UIA_TextControlTypeId, label) && !w.Find(UIA_TextControlTypeId, other) &&
                   (!right || (picture && Begins(picture->description, start)));
        });
        const std::string after = Quoted(answer) + " checked";
        Check(window.Find(UIA_TextControlTypeId, label) &&
                  !window.Find(UIA_TextControlTypeId, other),
              after + ": the label " + Quoted(label) + " alone");
        const Element* explanation = window.Find(UIA_ImageControlTypeId, L"Erklärung");
        if (right) {
            Check(explanation && Begins(explanation->description, start),
                  after + ": the explanation picture describes " +
                      Quoted(explanation ? explanation->description : L""));
            Check(explanation && explanation->help == explanation->description,
                  after + ": the same as its help text");
            if (explanation) {
                notifications.Expect(L"Richtig. " + explanation->description, after);
                Lines(window, *explanation, {explanation->description});
            }
        } else {
            notifications.Expect(L"Falsch", after);
        }
        Check(window.Unread() == 0,
              after + ": every element read (unread: " + std::to_string(window.Unread()) + ")");
        const Element back = Key(VK_TAB);
        Check(back.name == AnswerBox, "Tab back to " + Quoted(back.name));
    }

    void Lines(const Window& window, const Element& picture, const std::vector<std::wstring>& words)
    {
        const std::vector<std::wstring> lines = window.LinesOver(picture);
        std::string said;
        for (const std::wstring& line : lines)
            said += " " + Quoted(line);
        Check(lines == words, "the review lines over " + Quoted(picture.name) + ":" + said + " (" +
                                  std::to_string(window.Unread()) + " unread)");
    }

    HWND main;
    FocusEvents& focus;
    Notifications& notifications;
};

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        Say("usage: uia_client FOLDER LOG");
        return 2;
    }
    const std::wstring folder = WindowsPath(argv[1]);
    Notifications notifications(WindowsPath(argv[2]));
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                __uuidof(IUIAutomation), reinterpret_cast<void**>(&automation)))) {
        Say("FAIL: no UI Automation");
        return 1;
    }
    FocusEvents focus;
    if (FAILED(automation->AddFocusChangedEventHandler(nullptr, &focus))) {
        Say("FAIL: no focus events from UI Automation");
        return 1;
    }

    std::wstring command = L"\"" + folder + L"\\Blattkunde.exe\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION program{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &program)) {
        Say("FAIL: the program did not start: error " + std::to_string(GetLastError()));
        return 1;
    }
    programId = program.dwProcessId;
    HWND main = ProgramWindow(L"Blattkunde");
    if (!main) {
        Say("FAIL: the main window did not appear");
        TerminateProcess(program.hProcess, 1);
        return 1;
    }
    SetForegroundWindow(main);
    Reader reader(main, focus, notifications);
    reader.Controls();
    reader.TabOrder();
    reader.Exercise();
    reader.Chart();
    reader.Close();
    const bool ended = WaitForSingleObject(program.hProcess, 20000) == WAIT_OBJECT_0;
    DWORD status = 1;
    GetExitCodeProcess(program.hProcess, &status);
    Check(ended && status == 0, "Alt+F4 on the main window ends the program with code 0");
    if (!ended)
        TerminateProcess(program.hProcess, 1);
    automation->RemoveAllEventHandlers();
    automation->Release();
    Say(failures ? "FAILED: " + std::to_string(failures) + " checks" : "PASSED");
    return failures ? 1 : 0;
}
