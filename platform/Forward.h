#pragma once
// The window layer's classes by name, for headers that only pass them around.
class TApplication;
class TButton;
class TCanvas;
class TCanvasSnapshot;
class TControl;
class TForm;
class TFormReader;
class TLabel;
class TPersistent;
struct TBrush;
struct TFont;
struct TPen;
