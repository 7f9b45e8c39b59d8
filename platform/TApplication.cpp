#include "TApplication.h"

#include "ErrorBox.h"
#include "Exception.h"
#include "TForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#endif

TApplication* Application = nullptr;

namespace {

// The program file itself, whatever name the launcher started it under, in its own letters:
// Windows hands the command to main in the code page.
QString ProgramFile(const QString& command)
{
#ifdef Q_OS_LINUX
    const QString file = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!file.isEmpty())
        return file;
#elif defined(Q_OS_WIN)
    std::wstring file(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, file.data(), DWORD(file.size()));
    if (length > 0 && length < file.size())
        return QString::fromWCharArray(file.data(), qsizetype(length));
#endif
    return command;
}

#if defined(Q_OS_WIN) && QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt 6.8 measures and draws text with DirectWrite unless a program asks for GDI; the forms are
// laid out with GDI's metrics, as on their home platform. Asked for on Windows' own platform
// only, chosen by Qt or named in QT_QPA_PLATFORM; any other platform is left as named.
std::string PlatformWithGdiText()
{
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (named.isEmpty())
        return "windows:fontengine=gdi";
    const QString name = named.section(QLatin1Char(':'), 0, 0);
    if (name.compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0 ||
        named.contains(QLatin1String("fontengine="), Qt::CaseInsensitive))
        return {};
    return (named + QLatin1String(":fontengine=gdi")).toStdString();
}
#endif

} // namespace

TApplication::TApplication(const char* path, DisplayCheck::Failure noDisplay)
    : programPath(path ? path : "")
{
#ifndef Q_OS_WIN
    // FreeType's classic TrueType hinting gives the glyph advances of the Windows renderer the
    // forms were laid out with. It has to be chosen before the first font is loaded.
    if (!qEnvironmentVariableIsSet("FREETYPE_PROPERTIES"))
        qputenv("FREETYPE_PROPERTIES", "truetype:interpreter-version=35");
#else
    // Forms scale themselves to the screen's density, in whole pixels, as the VCL does
    // on Windows; Qt's own scaling on top would scale them twice and draw text at fractions of
    // a pixel.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
#endif
    argv[0] = programPath.data();
#if defined(Q_OS_WIN) && QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    platform = PlatformWithGdiText();
    if (!platform.empty()) {
        argv[argc++] = platformOption.data();
        argv[argc++] = platform.data();
    }
#endif
    const QString command = QString::fromLocal8Bit(programPath.c_str());
    if (noDisplay) {
        DisplayCheck check(TitleFromExecutable(ProgramFile(command)), command, noDisplay);
        qt = std::make_unique<QApplication>(argc, argv);
        check.Started();
    } else {
        qt = std::make_unique<QApplication>(argc, argv);
    }
    // The window class names the program alike however it was started; the launcher passes
    // its own name as the program's.
    QCoreApplication::setApplicationName(
        TitleFromExecutable(QCoreApplication::applicationFilePath()));
    // The main window decides when the program ends, not the last window left open.
    qt->setQuitOnLastWindowClosed(false);
#ifdef Q_OS_WIN
    // The common controls' themed look, as the forms' home platform draws them, on every
    // Windows: Qt 6.8 would draw its own Windows 11 style there, with other margins.
    if (!qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE"))
        if (QStyle* style = QStyleFactory::create(QStringLiteral("windowsvista")))
            QApplication::setStyle(style);
#endif
    Application = this;
}

TApplication::~TApplication()
{
    DestroyForms();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
#ifndef Q_OS_WIN
    // The forms name Windows faces; these stand in for them with matching text heights,
    // narrow enough that every caption fits its designed room.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#endif
    // Every glyph fully hinted, as Windows draws them; the controls' fonts inherit this. Where
    // the screen scales windows up, Qt lays text out at the logical size and draws it larger:
    // glyphs hinted for the larger size would stand unevenly there, so Qt's default applies.
    if (qFuzzyCompare(qt->devicePixelRatio(), 1.0)) {
        QFont font = QApplication::font();
        font.setHintingPreference(QFont::PreferFullHinting);
        QApplication::setFont(font);
    }
    // The standard parts of the controls (menus, box buttons) speak the system's language.
    auto* translator = new QTranslator(qt.get());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    // The program's main icon, when it carries one, marks every window.
    // Read as the PNG it is: letting Qt guess would load every image plugin at start-up.
    QImageReader icon(QStringLiteral(":/MainIcon.png"), "png");
    icon.setAutoDetectImageFormat(false);
    if (const QImage image = icon.read(); !image.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

TForm* TApplication::Adopt(std::unique_ptr<TForm> form)
{
    if (!mainForm)
        mainForm = form.get();
    forms.push_back(std::move(form));
    return forms.back().get();
}

void TApplication::Run()
{
    // Without a main window nothing could ever end the loop.
    if (!mainForm)
        return;
    mainForm->Show();
    qt->exec();
    DestroyForms();
}

void TApplication::DestroyForms()
{
    // The windows they own go with them.
    while (!forms.empty())
        forms.pop_back();
    mainForm = nullptr;
}

QString TApplication::TitleFromExecutable(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString TApplication::Title() const
{
    return TitleFromExecutable(QCoreApplication::applicationFilePath());
}

void TApplication::HandleException(TObject*)
{
    try {
        throw;
    } catch (const Exception& error) {
        ShowException(error);
    } catch (const std::exception& error) {
        ShowException(Exception(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        ShowException(Exception(QString()));
    }
}

void TApplication::ShowException(const Exception& error)
{
    ErrorBox::Show(Title(), ErrorBox::Text(error.Message()));
}
