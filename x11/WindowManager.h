#pragma once
// Whether someone will answer the window's requests to be maximized: on a
// bare X server nobody does. Other platforms answer by themselves.
bool HasWindowManager();
