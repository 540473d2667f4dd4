# Brevand's tool icons, drawn into its bundle's Resources.
pd_add_pdf_art(Brevand brevand_icons Brevand_tool_icons "Drawing Brevand's tool icons")
