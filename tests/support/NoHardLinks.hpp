#pragma once

// While it lives, this process is on a file system that refuses hard links, as FAT and exFAT do: `link` and `linkat`
// fail with EPERM.
class NoHardLinks {
public:
    NoHardLinks();
    ~NoHardLinks();
    NoHardLinks(const NoHardLinks&) = delete;
    NoHardLinks& operator=(const NoHardLinks&) = delete;
};
