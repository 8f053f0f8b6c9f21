#pragma once
// The native entry that the module's load hook calls once, before anything else, with the host's
// JNI environment (passed through untyped: the game layer knows no JNI).
void androidAppInit(void* environment);
