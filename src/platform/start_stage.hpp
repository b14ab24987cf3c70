#pragma once

namespace quenbalo {

// The start goes in stages. In the page each stage is a browser task of its
// own: a phone's one thread is never held long enough to drop its frames or
// a tap. Here the page gets its thread back and the start goes on in its next
// task; elsewhere, and in the page once its loop runs, it returns at once.
// Called only on the start's direct path: the page's build pauses just the
// functions that call it directly, never through a pointer.
void next_start_stage();

}  // namespace quenbalo
