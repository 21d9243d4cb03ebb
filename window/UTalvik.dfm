object Form1: TForm1
  Left = 200
  Top = 107
  Width = 435
  Height = 300
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
  Font.Style = []
  OldCreateOrder = True
  OnActivate = FormActivate
  OnKeyDown = FormKeyDown
  OnKeyPress = FormKeyPress
  PixelsPerInch = 96
  TextHeight = 12
  object MsgLabel: TLabel
    Left = 104
    Top = 32
    Width = 62
    Height = 16
    Caption = 'MsgLabel'
    Font.Charset = SHIFTJIS_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
    Font.Style = []
    ParentFont = False
  end
  object GOButton: TButton
    Left = 56
    Top = 152
    Width = 75
    Height = 25
    Caption = 'GO'
    TabOrder = 0
    OnClick = GOButtonClick
  end
  object ExitButton: TButton
    Left = 312
    Top = 152
    Width = 75
    Height = 25
    Caption = 'Exit'
    TabOrder = 1
    OnClick = ExitButtonClick
  end
  object ShowButton: TButton
    Left = 184
    Top = 152
    Width = 75
    Height = 25
    Caption = 'Show'
    TabOrder = 2
    OnClick = ShowButtonClick
  end
  object LeftButton: TButton
    Left = 56
    Top = 200
    Width = 75
    Height = 25
    Caption = 'Left larger'
    TabOrder = 3
    Visible = False
    OnClick = LeftButtonClick
  end
  object RightButton: TButton
    Left = 312
    Top = 200
    Width = 75
    Height = 25
    Caption = 'Right larger'
    TabOrder = 4
    Visible = False
    OnClick = RightButtonClick
  end
end
