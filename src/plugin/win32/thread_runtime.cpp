// The one-time set-up and the per-thread values of the C++ run-time,
// taken by the linker (--wrap) from the static thread library and kept on
// the system's own thread-local slots. That library frees nothing when a
// library linking it statically unloads: its calls would leave, at each
// load, a record of the calling thread (a thread handle and an event), a
// lock with two semaphores and a thread-local slot. Only the run-time
// calls these: the exception machinery's per-thread data, and the one-time
// set-up of the unwinder and of the guards of function-local statics.
#include <windows.h>

#include <pthread.h>

#include <cerrno>

namespace {

struct Key {
    DWORD slot;
    void (*destructor)(void*);
};

// The run-time makes one key.
Key keys[4];
LONG keyCount = 0;

// Hands the calling thread's values to their destructors.
void ReleaseThreadValues() {
    for (LONG i = 0; i < keyCount; ++i) {
        void* value = TlsGetValue(keys[i].slot);
        if (!value || !keys[i].destructor) continue;
        TlsSetValue(keys[i].slot, nullptr);
        keys[i].destructor(value);
    }
}

void NTAPI ThreadEnds(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_THREAD_DETACH) ReleaseThreadValues();
}

// Made before every other object of the library, so gone after them all:
// the unloading thread's values go, then the slots.
class KeysOfTheLoad {
public:
    KeysOfTheLoad() = default;
    ~KeysOfTheLoad() {
        ReleaseThreadValues();
        for (LONG i = 0; i < keyCount; ++i) TlsFree(keys[i].slot);
        keyCount = 0;
    }
    KeysOfTheLoad(const KeysOfTheLoad&) = delete;
    KeysOfTheLoad& operator=(const KeysOfTheLoad&) = delete;
};

__attribute__((init_priority(101))) KeysOfTheLoad keysOfTheLoad;

}  // namespace

extern "C" {

// Called by the loader as each thread ends.
__attribute__((section(".CRT$XLE"), used)) PIMAGE_TLS_CALLBACK quendralThreadEnds = ThreadEnds;

// 0 not run, 2 running, 1 done; a second caller waits for the first.
int __wrap_pthread_once(pthread_once_t* once, void (*init)(void)) {
    if (InterlockedCompareExchange(once, 2, 0) == 0) {
        init();
        InterlockedExchange(once, 1);
        return 0;
    }
    while (InterlockedCompareExchange(once, 1, 1) != 1) Sleep(0);
    return 0;
}

int __wrap_pthread_key_create(pthread_key_t* key, void (*destructor)(void*)) {
    if (keyCount == static_cast<LONG>(sizeof keys / sizeof keys[0])) return EAGAIN;
    const DWORD slot = TlsAlloc();
    if (slot == TLS_OUT_OF_INDEXES) return EAGAIN;
    keys[keyCount] = {slot, destructor};
    InterlockedIncrement(&keyCount);
    *key = slot;
    return 0;
}

// The caller's last error is kept, as the system's own calls expect.
void* __wrap_pthread_getspecific(pthread_key_t key) {
    const DWORD error = GetLastError();
    void* value = TlsGetValue(key);
    SetLastError(error);
    return value;
}

int __wrap_pthread_setspecific(pthread_key_t key, const void* value) {
    return TlsSetValue(key, const_cast<void*>(value)) ? 0 : ENOMEM;
}

}  // extern "C"
