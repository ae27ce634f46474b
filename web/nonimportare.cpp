// libc++'s number formatting keeps a failed assertion's report, which would
// make the module import wasi-libc's stdio from the host. Nothing can be
// reported from inside a page: a failed assertion just stops the call.
extern "C" [[noreturn]] void __assert_fail(const char*, const char*, int, const char*)
{
    __builtin_trap();
}
