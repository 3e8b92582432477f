// Running a test's child as an ordinary user would: root passes every permission check, so a
// folder or file made unreadable or unwritable for a test stops nobody. Without the capability
// to override file permissions, root is held to the permission bits like any owner.
#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

/// Drops the capabilities that override file permissions from this process and from every
/// program it starts later. Irreversible: call it in a child process. True when permission bits
/// now apply (always for a user other than root).
inline bool dropFileOverrides() {
    if (::geteuid() != 0) return true;
    constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    for (int cap : kOverrides)
        if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : kOverrides) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
        data[cap / 32].permitted &= ~(1u << (cap % 32));
        data[cap / 32].inheritable &= ~(1u << (cap % 32));
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace testing_support
