// The module's _initialize: the constructors once, however often a script
// calls it. Run again, they would build every object anew over the old one
// and drop whatever it held.
extern "C" void __wasm_call_ctors();

extern "C" __attribute__((export_name("_initialize"))) void inizializza()
{
    static bool fatto = false;
    if (!fatto) {
        fatto = true;
        __wasm_call_ctors();
    }
}
