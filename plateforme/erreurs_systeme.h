#pragma once

// What a failed file operation's error number says, in the terms its message tells apart.
enum class TCauseSysteme {
    absent,       // the file, or a folder on its path, does not exist
    refuse,       // access denied
    lectureSeule, // the file system takes no writes
    disquePlein,  // no space left, or no quota
    tropGrand,    // larger than the system lets a file grow
    dossier,      // a folder bears the name
    occupe,       // another program holds the file and shares it with no one
    nomIntenable, // a name the file system cannot give a file (Windows' rules)
    nomTropLong,
    autre,
};

// The cause of the system's error number `code`.
[[nodiscard]] TCauseSysteme causeSysteme(int code);

// Whether `code` says a disk quota is used up, where the system has its own number for it.
[[nodiscard]] bool quotaDepasse(int code);
