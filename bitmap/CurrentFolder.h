#pragma once

class QString;

// The working folder as the learner reached it. On Unix that is the name the shell that started
// the program gives it ($PWD, as `pwd` prints it) while that still leads to the same folder, so
// that a folder entered through a link is named by the link, as Windows names it; otherwise the
// name the system resolves it to.
QString CurrentFolder();

// The path against that folder, if relative.
QString AbsolutePath(const QString& path);
