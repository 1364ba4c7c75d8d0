// What an open or save dialog shows and accepts: built where the dialog's texts are known,
// asked through prompts() by the window's command.
#pragma once

#include <QString>

struct FileDialogRequest
{
    QString title;
    QString filter;  // Qt filter text, e.g. "Tekst fajl (*.txt)"
    QString defaultSuffix;  // without the dot
    QString proposedName;  // file name offered in the name box
    QString directory;  // where the dialog starts
    bool overwritePrompt = true;
    bool existingFolderOnly = false;  // a path whose folder does not exist is refused
};
