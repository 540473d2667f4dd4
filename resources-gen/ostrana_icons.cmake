# Ostrana's tool icons, drawn into its bundle's Resources.
pd_add_pdf_art(Ostrana ostrana_icons Ostrana_tool_icons "Drawing Ostrana's tool icons")
