#pragma once
// Waiting until the X server has executed what it was sent. It executes one
// connection's requests in order and answers a request only once it has
// executed it, so the reply to a request sent last comes once every put and
// drawing sent before it is in the window's pixels. A compositor may still
// copy them to the screen later; that no reply tells.
struct xcb_connection_t;

// Returns once the server has executed every request sent on `connection`:
// one round trip.
void AwaitServer(xcb_connection_t* connection);
// The same on the toolkit's own connection, where the toolkit draws on X11;
// elsewhere returns at once.
void AwaitToolkitServer();
