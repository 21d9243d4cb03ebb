object BrokenForm: TBrokenForm
  TextHeight = 0
  object InfoLabel: TLabel
    Caption = 'Info'
  end
  object OkButton: TButton
    OnClick = CancelButtonClick
  end
end
